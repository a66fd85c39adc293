/*
 * Presses buttons in two ways, by a pointer tap sent through the scene and by a direct call to
 * Press, and checks that both obey the same conditions. The scene records the name of a clicked
 * button in `clicks`, while Press returns whether the button took the press. The blocking cases
 * each build a new scene, so one lock can't affect the next.
 */
#include <functional>

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::test {
namespace {

// One way to make a button unusable; `block` is applied after the scene is built.
struct Blocked {
    const char* name;
    std::function<void(Button&)> block;
};

TEST(Button, PointerAndBotPressesBothReachAnInteractableButton) {
    UiScene scene;
    Button* button = scene.ButtonElement("play", {100, 100, 200, 100});

    scene.Tap({150, 150});
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(scene.clicks, (std::vector<std::string>{"play", "play"}));
}

TEST(Button, ButtonThatCannotTakeInputIgnoresBothPressPaths) {
    const Blocked cases[] = {
        {"not interactable", [](Button& b) { b.SetInteractable(false); }},
        {"component disabled", [](Button& b) { b.SetEnabled(false); }},
        {"object hidden", [](Button& b) { b.GetGameObject()->SetActive(false); }},
        {"parent hidden", [](Button& b) { b.GetGameObject()->ParentObject()->SetActive(false); }},
        {"canvas group locks it",
         [](Button& b) {
             // The group sits on the parent, so its setting has to reach the button through the
             // hierarchy.
             b.GetGameObject()->ParentObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
         }},
    };
    for (const Blocked& blocked : cases) {
        SCOPED_TRACE(blocked.name);
        UiScene scene;
        GameObject* panel = scene.Element("panel", {0, 0, 1080, 1920});
        // The button is a child of the panel because two of the cases act on its parent.
        Button* button = scene.ButtonElement("move", {100, 100, 200, 100}, panel);
        blocked.block(*button);

        scene.Tap({150, 150});
        EXPECT_FALSE(button->Press());
        EXPECT_TRUE(scene.clicks.empty());
    }
}

TEST(Button, RemovedListenersAreNotCalled) {
    UiScene scene;
    Button* button = scene.ButtonElement("play", {0, 0, 100, 100});
    int extra = 0;
    // The id is what identifies the listener when it is removed later.
    const auto id = button->OnClick().AddListener([&] { ++extra; });
    button->OnClick().RemoveListener(id);
    button->Press();
    EXPECT_EQ(extra, 0);
    // The scene's own listener is still attached and records the press.
    EXPECT_EQ(scene.clicks.size(), 1u);

    // This takes away the scene's recording listener too, so the count stays at 1 although the
    // next press is accepted.
    button->OnClick().RemoveAllListeners();
    EXPECT_TRUE(button->Press()) << "a button without listeners still accepts the press";
    EXPECT_EQ(scene.clicks.size(), 1u);
}

}  // namespace
}  // namespace engine::test
