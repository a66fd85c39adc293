/*
 * Loads a menu screen and window templates from JSON written to a content folder, and checks how a
 * UIScreen creates and forgets its windows. The fixture registers the game's types, writes the
 * files and then instantiates the menu, so the tests start from references the loader has
 * resolved. One test takes a window from its creation under the holder, through hiding and
 * dismissal, to its destruction.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/RegisterGame.h"
#include "tests/engine/assets/ContentFolder.h"
#include "ui/nav/UINavigator.h"
#include "ui/nav/UIScreen.h"
#include "ui/nav/UIWindow.h"

namespace UINavSystem {
namespace {

using Journal = std::vector<std::string>;

// A menu screen authored in content, with a holder for its windows, and a window template.
class ScreenWindows : public ::testing::Test {
  protected:
    ScreenWindows() {
        RegisterGame(world);
        // Object references are paths from the template's root, also on a nested component: Pause
        // names its own child as Screens/Pause/Windows.
        content.Write("Resources/Menu.json", R"({"root": {
            "name": "Menu",
            "components": [
                {"type": "UINavigator", "fields": {"screenHolder": "Screens"}},
                {"type": "UIEventEmmiter"}
            ],
            "children": [{
                "name": "Screens",
                "components": [{"type": "RectTransform"}],
                "children": [{
                    "name": "Pause",
                    "components": [{"type": "UIScreen", "fields": {
                        "navInAnim": "In", "navOutAnim": "Out", "windowHolder": "Screens/Pause/Windows"}}],
                    "children": [{"name": "Windows", "components": [{"type": "RectTransform"}]}]
                }]
            }]
        }})");
        content.Write("Resources/Confirm.json",
                      R"({"root": {"name": "Confirm", "components": [{"type": "UIWindow"}]}})");
        content.Write("Resources/Plain.json", R"({"root": {"name": "Plain"}})");
        menu = engine::Instantiate(engine::Resources::Load<engine::Template>("Menu"));
        screen = menu ? menu->GetComponentInChildren<UIScreen>() : nullptr;
    }

    void SetUp() override {
        // gtest's ASSERT macros cannot be used in a constructor, so the check stands here. When it
        // fails the test body is skipped, and the captured log helps to tell why the menu did not
        // load.
        ASSERT_NE(screen, nullptr) << ::testing::PrintToString(log.Messages());
    }

    engine::World world;
    engine::ScopedLogCapture log;
    engine::test::ContentFolder content;
    engine::GameObject* menu = nullptr;
    UIScreen* screen = nullptr;
};

TEST_F(ScreenWindows, AuthoredNavigationPartsAreWired) {
    EXPECT_EQ(screen->navInAnim, "In");
    EXPECT_EQ(screen->windowHolder->GetGameObject()->Name(), "Windows");
    EXPECT_EQ(menu->GetComponent<UINavigator>()->screenHolder->GetGameObject()->Name(), "Screens");

    screen->Init();
    EXPECT_TRUE(screen->GetGameObject()->ActiveSelf()) << "an initialised screen is shown";
}

TEST_F(ScreenWindows, CreatedWindowsLiveUnderTheHolderUntilDiscarded) {
    UIWindow* window = screen->CreateWindow(engine::Resources::Load<engine::Template>("Confirm"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTransform()->Parent(), screen->windowHolder->GetTransform());
    EXPECT_EQ(screen->Windows(), std::vector<UIWindow*>{window});

    Journal journal;
    // Both listeners write to one journal so that the order is checked too: the callback comes
    // before the hide event.
    window->Callbacks().OnHideCallback().AddListener([&] { journal.push_back("hide callback"); });
    window->OnHideEvent().AddListener([&](UIElement*) { journal.push_back("hide event"); });
    window->Callbacks().OnDiscardCallback().AddListener([&] { journal.push_back("discard"); });
    window->Toggle(false);
    EXPECT_FALSE(window->GetGameObject()->ActiveSelf());
    EXPECT_EQ(journal, (Journal{"hide callback", "hide event"}));

    // Dismissing takes the window off the screen's list but leaves its object alone, so Discard
    // still has something to destroy.
    screen->DismissWindow(window);
    EXPECT_TRUE(screen->Windows().empty());
    EXPECT_TRUE(window->IsAlive()) << "dismissing only forgets the window";

    // The handle has to be taken while the window is alive. It tests false once the object is
    // destroyed, whereas the raw pointer must not be used after the step.
    engine::Handle<engine::GameObject> windowObject = window->GetGameObject();
    window->Discard();
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(journal.back(), "discard");
    EXPECT_FALSE(windowObject);
}

TEST_F(ScreenWindows, ATemplateWithoutAWindowCreatesNothing) {
    EXPECT_EQ(screen->CreateWindow(engine::Resources::Load<engine::Template>("Plain")), nullptr);
    EXPECT_TRUE(screen->Windows().empty());
    // No object made from Plain may stay behind under the holder. The single log entry also shows
    // that loading the menu reported nothing, as the capture began before it.
    EXPECT_EQ(screen->windowHolder->GetTransform()->ChildCount(), 0);
    ASSERT_EQ(log.Capture().Entries().size(), 1u);
    EXPECT_EQ(log.Messages()[0],
              "UIScreen 'Pause': the window template's root 'Plain' has no UIWindow; no window is "
              "created");
}

}  // namespace
}  // namespace UINavSystem
