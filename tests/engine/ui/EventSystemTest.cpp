/*
 * Sends pointer input through a UI scene and checks which object receives it and in what order.
 * Routing cases build overlapping elements, tap one point that they share and look at the recorded
 * click. The event-order tests attach a PointerLog, which notes the callbacks its object gets.
 * Input injected directly takes effect at the next Step, whereas Tap, Down, Move and Up are the
 * scene's shortcuts. Tests that query the event system without a step, or before one, first update
 * the canvases so that the elements have their places.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/scene/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

// Records the pointer events its object receives, in order.
struct PointerLog : Component,
                    IPointerDownHandler,
                    IPointerUpHandler,
                    IPointerClickHandler,
                    IPointerEnterHandler,
                    IPointerExitHandler {
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    std::vector<std::string> events;
};

// `build` fills an empty scene, and `clicked` names the one button that a tap at (150, 150) must
// reach.
struct Routing {
    const char* name;
    std::function<void(UiScene&)> build;
    std::string clicked;
};

TEST(EventSystem, PressGoesToTheTopmostRaycastTarget) {
    const Routing cases[] = {
        {"later sibling is drawn over the earlier one",
         [](UiScene& s) {
             s.ButtonElement("first", {0, 0, 300, 300});
             // Both rectangles contain the tap point, so the order of drawing alone decides.
             s.ButtonElement("second", {100, 100, 300, 300});
         },
         "second"},
        {"child is drawn over its parent",
         [](UiScene& s) {
             GameObject* parent = s.ButtonElement("parent", {0, 0, 600, 600})->GetGameObject();
             s.ButtonElement("child", {100, 100, 100, 100}, parent);
         },
         "child"},
        {"a label that is not a raycast target lets the press through to its button",
         [](UiScene& s) {
             GameObject* button = s.ButtonElement("button", {0, 0, 600, 600})->GetGameObject();
             GameObject* label = GameObject::Create("label");
             // The label lies on the button without being its own target, so the hit falls to the
             // button's image.
             label->GetTransform()->SetParent(button->GetTransform(), false);
             label->AddComponent<Text>()->SetRaycastTarget(false);
         },
         "button"},
        {"a raycast-target label routes its press to the button above it",
         [](UiScene& s) {
             GameObject* button = s.ButtonElement("button", {0, 0, 600, 600})->GetGameObject();
             // The label is hit first but has no click handler, so the press climbs to its parent.
             s.Element("label", {100, 100, 100, 100}, button);
         },
         "button"},
        {"an overlay that is not a raycast target lets the press through",
         [](UiScene& s) {
             s.ButtonElement("under", {0, 0, 300, 300});
             // This covers the whole canvas and would catch the tap if its image were a target.
             s.Element("overlay", {0, 0, 1080, 1920})
                 ->GetComponent<Image>()
                 ->SetRaycastTarget(false);
         },
         "under"},
        {"a canvas group that does not block raycasts lets the press through",
         [](UiScene& s) {
             s.ButtonElement("under", {0, 0, 300, 300});
             GameObject* panel = s.Element("panel", {0, 0, 1080, 1920});
             // The setting covers the whole subtree: neither the panel nor the button inside it
             // may catch the tap.
             panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             s.ButtonElement("ghost", {0, 0, 300, 300}, panel);
         },
         "under"},
        {"a hidden element catches nothing",
         [](UiScene& s) {
             s.ButtonElement("under", {0, 0, 300, 300});
             s.ButtonElement("hidden", {0, 0, 300, 300})->GetGameObject()->SetActive(false);
         },
         "under"},
        {"a canvas with a higher sorting order is on top of a later canvas",
         [](UiScene& s) {
             // The other canvas is created later and would otherwise win, so the higher order has
             // to outweigh creation order.
             s.canvas->SetSortingOrder(5);
             s.ButtonElement("front", {0, 0, 300, 300});
             GameObject* back = GameObject::Create("Back canvas");
             back->AddComponent<Canvas>();
             s.ButtonElement("back", {0, 0, 300, 300}, back);
         },
         "front"},
    };
    for (const Routing& routing : cases) {
        SCOPED_TRACE(routing.name);
        UiScene scene;
        routing.build(scene);
        scene.Tap({150, 150});
        // Compares the whole list, so a second click on the element underneath would fail as well.
        EXPECT_EQ(scene.clicks, std::vector<std::string>{routing.clicked});
    }
}

TEST(EventSystem, RaycastAllListsHitsTopFirst) {
    UiScene scene;
    GameObject* bottom = scene.Element("bottom", {0, 0, 500, 500});
    GameObject* middle = scene.Element("middle", {0, 0, 400, 400});
    GameObject* top = scene.Element("top", {0, 0, 300, 300}, middle);
    scene.Element("elsewhere", {800, 800, 100, 100});
    // No frame has been stepped yet, so the layout is brought up to date by hand before the
    // raycast.
    Canvas::ForceUpdateCanvases();

    std::vector<GameObject*> hits;
    for (const RaycastResult& hit : EventSystem::Current().RaycastAll({100, 100})) {
        hits.push_back(hit.gameObject);
    }
    // `middle` comes after `bottom` among its siblings, and `top` is a child of `middle`, so it
    // lies above both.
    EXPECT_EQ(hits, (std::vector<GameObject*>{top, middle, bottom}));
    // `elsewhere` spans 800 to 900 in both directions, so this point misses all four elements.
    EXPECT_TRUE(EventSystem::Current().RaycastAll({1000, 100}).empty());
}

TEST(EventSystem, ClickNeedsPressAndReleaseOnTheSameElement) {
    UiScene scene;
    auto* a = scene.Element("a", {0, 0, 300, 300})->AddComponent<PointerLog>();
    auto* b = scene.Element("b", {400, 0, 300, 300})->AddComponent<PointerLog>();

    // Pressing also moves the pointer onto the element, which is why enter comes before down.
    scene.Down({100, 100});
    scene.Move({500, 100});
    scene.Up({500, 100});
    EXPECT_EQ(a->events, (std::vector<std::string>{"enter", "down", "exit", "up"}))
        << "the release goes to the pressed element, without a click";
    // The second element sees the pointer come and go but gets no up, because the press didn't
    // begin there.
    EXPECT_EQ(b->events, (std::vector<std::string>{"enter", "exit"}));

    // The lists are reset so that the second gesture is compared on its own.
    a->events.clear();
    scene.Down({100, 100});
    scene.Move({500, 100});
    scene.Move({120, 120});
    scene.Up({120, 120});
    // The last exit comes from the release: once the pointer is lifted, nothing is hovered.
    EXPECT_EQ(a->events,
              (std::vector<std::string>{"enter", "down", "exit", "enter", "up", "click", "exit"}))
        << "coming back before the release still clicks";
}

TEST(EventSystem, TapWithinOneFrameClicks) {
    UiScene scene;
    scene.ButtonElement("play", {0, 0, 300, 300});
    // Both events wait for the same Step. Reading just the final pointer state would show no press
    // and lose the tap.
    scene.input.InjectPointerDown({100, 100});
    scene.input.InjectPointerUp({100, 100});
    scene.Step();
    EXPECT_EQ(scene.clicks, std::vector<std::string>{"play"});
}

TEST(EventSystem, ButtonPressedInUpdateSeesThePointerOverIt) {
    UiScene scene;
    GameObject* hud = scene.Element("hud button", {0, 0, 300, 300});
    // Visible but not a raycast target, so it must count as empty space when the pointer is above
    // it.
    scene.Element("not a target", {500, 500, 300, 300})
        ->GetComponent<Image>()
        ->SetRaycastTarget(false);
    Canvas::ForceUpdateCanvases();
    EventSystem& events = EventSystem::Current();

    // The pointer is left down, so the query runs while the press is still going on.
    scene.input.InjectPointerDown({100, 100});
    scene.Step();
    EXPECT_TRUE(events.IsPointerOverGameObject());
    EXPECT_EQ(events.ObjectUnderPointer(), hud);

    // (600, 600) lies inside the second element, which spans 500 to 800, yet nothing may be
    // reported.
    scene.input.InjectPointerMove({600, 600});
    scene.Step();
    EXPECT_FALSE(events.IsPointerOverGameObject());
    EXPECT_EQ(events.ObjectUnderPointer(), nullptr);
}

TEST(EventSystem, ClickHandlerMayDestroyThePressedObject) {
    UiScene scene;
    Button* button = scene.ButtonElement("close", {0, 0, 300, 300});
    // The object goes while its own click is being delivered, so the dispatch must not touch it
    // afterwards. The scene's listener was added first and has already recorded the click.
    button->OnClick().AddListener([button] { DestroyImmediate(button->GetGameObject()); });
    scene.Tap({100, 100});
    EXPECT_EQ(scene.clicks, std::vector<std::string>{"close"});
    // With the button gone, a tap at the same place finds nothing to click.
    scene.Tap({100, 100});
    EXPECT_EQ(scene.clicks.size(), 1u);
}

}  // namespace
}  // namespace engine::test
