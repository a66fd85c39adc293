/*
 * Tests pressing a control by its path, the end of its path or its label, as a real pointer would.
 * MenuScene builds a canvas with a menu and records clicks by button name; tests add controls, run
 * a frame and then call Press on the driver. Press either clicks within one frame or refuses with
 * a reason and runs none.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A driver over a portrait canvas laid out for 1080 x 1920 and shown on a smaller screen, so
// that presses must go through the canvas scale to land.
struct MenuScene {
    // The driver member is built before this body runs, so the screen and the objects made here
    // already have a world. The reference size is twice the screen, so layout units are halved on
    // the way to pixels.
    MenuScene() {
        Screen::SetResolution(540, 960, true);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        menu = Element("Menu", {0, 0, 1080, 1920}, canvas);
        // This image spans the whole canvas, so it is taken out of the raycast and can't be what a
        // press hits.
        menu->GetComponent<Image>()->SetRaycastTarget(false);
    }

    // An element with an image over `area`, in reference pixels from its parent's corner.
    GameObject* Element(const std::string& name, Rect area, GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        object->AddComponent<Image>();
        // The RectTransform is fetched, not added, because it is already there once the object has
        // an Image.
        auto* rect = object->GetComponent<RectTransform>();
        // With both anchors and the pivot at zero, the anchored position is the offset between the
        // lower left corners and the size delta is the full size.
        rect->SetAnchorMin(Vector2::Zero());
        rect->SetAnchorMax(Vector2::Zero());
        rect->SetPivot(Vector2::Zero());
        rect->SetSizeDelta(area.Size());
        rect->SetAnchoredPosition({area.x, area.y});
        return object;
    }

    // Without a parent the button goes into the menu. The label lies over the whole button, so its
    // image is kept out of the raycast to let presses reach the button itself.
    Button* LabelledButton(const std::string& name, const std::string& label, Rect area,
                           GameObject* parent = nullptr) {
        GameObject* object = Element(name, area, parent ? parent : menu);
        auto* button = object->AddComponent<Button>();
        GameObject* text = Element("Label", {0, 0, area.width, area.height}, object);
        text->GetComponent<Image>()->SetRaycastTarget(false);
        text->AddComponent<Text>()->SetText(label);
        // The listener records the object's name, not its label, and holds a pointer to this
        // scene, so the scene must stay where it was built.
        button->OnClick().AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    HeadlessDriver driver;
    GameObject* canvas = nullptr;
    GameObject* menu = nullptr;
    std::vector<std::string> clicks;
};

TEST(PressPath, PressesByPathPathEndOrLabelInOneFrame) {
    MenuScene scene;
    auto& driver = scene.driver;
    scene.LabelledButton("StartButton", "Start", {340, 200, 400, 160});
    scene.LabelledButton("SkinsButton", "Skins", {340, 500, 400, 160});
    driver.StepFrames(1);

    // The three forms are the full path, the end of the path and the label text; all of them lead
    // to the same button.
    for (const char* words : {"Canvas/Menu/StartButton", "Menu/StartButton", "Start"}) {
        const std::int64_t frame = Time::FrameCount();
        const PressResult result = driver.Press(words);
        EXPECT_TRUE(result) << words << ": " << result.refusal;
        EXPECT_EQ(Time::FrameCount(), frame + 1) << words;
    }
    EXPECT_EQ(scene.clicks,
              (std::vector<std::string>{"StartButton", "StartButton", "StartButton"}));
    EXPECT_FALSE(driver.Press("Button")) << "a path matches whole names only";
}

TEST(PressPath, RefusesWhatAPointerCouldNotPressAndSaysWhy) {
    // `block` spoils an otherwise pressable button in one way, and `refusal` is the exact text
    // expected for it.
    struct Case {
        const char* name;
        std::function<void(Button&, MenuScene&)> block;
        const char* refusal;
    };
    const Case cases[] = {
        {"hidden by its screen", [](Button&, MenuScene& s) { s.menu->SetActive(false); },
         "'Canvas/Menu/Play' is hidden: 'Canvas/Menu' is switched off"},
        {"not interactable", [](Button& b, MenuScene&) { b.SetInteractable(false); },
         "'Canvas/Menu/Play' is not interactable"},
        {"disabled", [](Button& b, MenuScene&) { b.SetEnabled(false); },
         "'Canvas/Menu/Play' is disabled"},
        {"locked by a group",
         [](Button&, MenuScene& s) { s.menu->AddComponent<CanvasGroup>()->SetInteractable(false); },
         "'Canvas/Menu/Play' is locked by a canvas group above it"},
        {"covered by a panel",
         [](Button&, MenuScene& s) {
             // The popup comes after the menu under the canvas and keeps its image as a raycast
             // target, so it takes the hit at the button's centre.
             s.Element("Popup", {0, 0, 1080, 1920}, s.canvas);
         },
         "'Canvas/Menu/Play' is covered by 'Canvas/Popup'"},
        {"off the screen",
         [](Button& b, MenuScene&) {
             // The press aims at the centre of the 400 x 160 button: (2000 + 200, 200 + 80) =
             // (2200, 280) in layout units, which is (1100, 140) on the half-size screen, past its
             // width of 540.
             b.GetComponent<RectTransform>()->SetAnchoredPosition({2000, 200});
         },
         "'Canvas/Menu/Play' is off the screen at (1100, 140)"},
        {"a second one shown",
         [](Button&, MenuScene& s) {
             // This one is named "Replay" but labelled "Play", so the same word finds one control
             // by name and another by label, and Press won't choose between them.
             s.LabelledButton("Replay", "Play", {0, 0, 100, 100});
         },
         "'Play' names 2 switched-on controls: 'Canvas/Menu/Play' 'Canvas/Menu/Replay'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new scene, so one block can't influence the next.
        MenuScene scene;
        Button* button = scene.LabelledButton("Play", "Play", {340, 200, 400, 160});
        c.block(*button, scene);
        scene.driver.StepFrames(1);
        // The count is taken after the layout frame, so a frame run by the refused press would
        // show.
        const std::int64_t frame = Time::FrameCount();

        const PressResult result = scene.driver.Press("Play");
        EXPECT_FALSE(result);
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_EQ(Time::FrameCount(), frame) << "a refused press runs no frame";
        EXPECT_TRUE(scene.clicks.empty());
    }
    MenuScene scene;
    EXPECT_EQ(scene.driver.Press("Nothing").refusal, "no control is named or labelled 'Nothing'");
}

TEST(PressPath, TheShownOneOfSameNamedControlsOnSeveralScreensIsPressed) {
    MenuScene scene;
    GameObject* hiddenScreen = scene.Element("Shop", {0, 0, 1080, 1920}, scene.canvas);
    scene.LabelledButton("Back", "Back", {0, 0, 200, 200}, hiddenScreen);
    // Two buttons now share the name and label "Back", but a switched-off one doesn't make the
    // word ambiguous.
    hiddenScreen->SetActive(false);
    scene.LabelledButton("Back", "Back", {400, 400, 200, 200});
    scene.driver.StepFrames(1);

    EXPECT_TRUE(scene.driver.Press("Back"));
    EXPECT_EQ(scene.clicks, std::vector<std::string>{"Back"});
    // A path that singles out the hidden button is refused with the reason; it doesn't fall back
    // to the shown one.
    EXPECT_EQ(scene.driver.Press("Shop/Back").refusal,
              "'Canvas/Shop/Back' is hidden: 'Canvas/Shop' is switched off");
}

TEST(PressPath, AnInputFieldIsFocusedByThePress) {
    MenuScene scene;
    // The field has no label, so it is found by its object name, and the press gives it focus
    // instead of a click.
    GameObject* object = scene.Element("NameField", {100, 1500, 880, 140}, scene.menu);
    auto* field = object->AddComponent<InputField>();
    scene.driver.StepFrames(1);

    EXPECT_TRUE(scene.driver.Press("NameField"));
    EXPECT_TRUE(field->IsFocused());
}

}  // namespace
}  // namespace engine
