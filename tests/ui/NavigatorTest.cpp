/*
 * Drives a UINavigator through pushes, pops and a destroyed screen, and checks which screens end
 * up on, what the stack holds and which events were raised. Requests made between two steps are
 * settled together in the next one, so the checks follow a Step. The listeners set by CreateScreen
 * write shows and hides to one journal, which therefore keeps their order across screens.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "ui/nav/UIEventEmmiter.h"
#include "ui/nav/UINavigator.h"
#include "ui/nav/UIScreen.h"

namespace UINavSystem {
namespace {

using Journal = std::vector<std::string>;

// A navigator and three screens that start switched off, each with an animator whose states
// name the transition played.
class Navigation : public ::testing::Test {
  protected:
    Navigation() {
        navigator = engine::GameObject::Create("Navigator")->AddComponent<UINavigator>();
        navigator->Init();
        for (const char* name : {"Home", "Shop", "Settings"}) {
            screens[name] = CreateScreen(name);
        }
    }

    UIScreen* CreateScreen(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::Animator>(controller);
        UIScreen* screen = object->AddComponent<UIScreen>();
        screen->navInAnim = "In";
        screen->navOutAnim = "Out";
        screen->OnShowEvent().AddListener([this](UIElement* shown) { Note("show", shown); });
        screen->OnHideEvent().AddListener([this](UIElement* hidden) { Note("hide", hidden); });
        // Switched off directly, after the listeners are in place. This raises no hide event, so
        // the journal is still empty when a test begins.
        object->SetActive(false);
        return screen;
    }
    // The state is read at the moment of the event, so an entry also tells whether the object had
    // been switched by then.
    void Note(const std::string& what, const UIElement* element) {
        journal.push_back(what + " " + element->Name() +
                          (element->GetGameObject()->ActiveSelf() ? " (on)" : " (off)"));
    }

    void Push(const std::string& name) { navigator->Push(screens.at(name)); }
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            world.Step(1.0f / 60.0f);
        }
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (const auto& screen : navigator->ScreenStack()) {
            names.push_back(screen->Name());
        }
        return names;
    }
    bool IsOn(const std::string& name) const {
        return screens.at(name)->GetGameObject()->ActiveSelf();
    }
    std::string Playing(const std::string& name) const {
        return screens.at(name)->Animator()->CurrentStateName();
    }

    // As a member it is constructed before the body of the fixture's constructor, which creates
    // the objects.
    engine::World world;
    engine::ScopedLogCapture log;
    // One controller serves all three animators. Its states hold only names, and In and Out have
    // to match navInAnim and navOutAnim for Playing to tell which transition was started.
    std::shared_ptr<const engine::AnimatorController> controller =
        std::make_shared<engine::AnimatorController>(engine::AnimatorController{
            .states = {{.name = "Idle"}, {.name = "In"}, {.name = "Out"}}});
    UINavigator* navigator = nullptr;
    std::map<std::string, UIScreen*> screens;
    Journal journal;
};

TEST_F(Navigation, PushingTheTopAgainShowsNothingNewAndKeepsTheDuplicateForAWhile) {
    Push("Home");
    Step();
    EXPECT_EQ(journal, Journal{"show Home (on)"});
    EXPECT_EQ(Playing("Home"), "In");

    Push("Home");
    Step(2);
    EXPECT_EQ(journal, Journal{"show Home (on)"});
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Home", "Home"}));

    // The pop takes the stack from Home, Home, Shop back to Home, Home. Only then, as Home is
    // shown again, are the two entries folded into one.
    Push("Shop");
    Step();
    navigator->Pop();
    Step();
    EXPECT_EQ(Stack(), std::vector<std::string>{"Home"}) << "coming back to Home folds it up";
    EXPECT_TRUE(IsOn("Home"));
}

TEST_F(Navigation, PushingADeeperScreenMovesItToTheTopAndKeepsTheOthersInOrder) {
    Push("Home");
    Push("Shop");
    Push("Settings");
    Step();
    // The stack is now Home, Shop, Settings, Home, and the step drops the lower Home.
    Push("Home");
    Step();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Shop", "Settings", "Home"}));
    EXPECT_EQ(navigator->ScreenTop(), screens["Home"]);
    EXPECT_EQ(Playing("Settings"), "Out");
    EXPECT_EQ(Playing("Home"), "In");

    // Other duplicates go in the same pass, each screen at its topmost place.
    Push("Settings");
    Push("Shop");
    Push("Settings");
    Step();
    // Before the step the stack was Shop, Settings, Home, Settings, Shop, Settings. Keeping the
    // topmost place of each leaves Home, Shop, Settings.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Home", "Shop", "Settings"}));
}

TEST_F(Navigation, TwoPushesInOneFrameShowOnlyTheFinalTop) {
    Push("Home");
    Push("Shop");
    Step(30);
    // Home was never the top when a frame ran, so it gets neither a show nor a hide, even after 30
    // frames.
    EXPECT_EQ(journal, Journal{"show Shop (on)"});
    EXPECT_FALSE(IsOn("Home"));
}

TEST_F(Navigation, PoppingTheLastScreenPlaysItsExitAndSwitchesItOffTwentyFramesLater) {
    Push("Home");
    Step();
    navigator->Pop();
    Step();
    EXPECT_EQ(navigator->ScreenTop(), nullptr);
    EXPECT_EQ(Playing("Home"), "Out");
    // The step after the pop started the exit. The screen must last kExitFrames - 1 more frames
    // and go off in the next, which pins the limit to the exact frame.
    Step(UINavigator::kExitFrames - 1);
    EXPECT_TRUE(IsOn("Home")) << "the exit animation is still playing";
    Step();
    EXPECT_FALSE(IsOn("Home"));
    EXPECT_EQ(journal, (Journal{"show Home (on)", "hide Home (off)"}))
        << "the hide event comes once the screen is off";
}

TEST_F(Navigation, AScreenShownAgainDuringItsExitStaysOn) {
    Push("Home");
    Step();
    Push("Shop");
    Step(5);
    navigator->Pop();
    // Home began its exit when Shop was pushed, five frames before the pop. This runs past the
    // frame at which that exit would have ended, so a leftover countdown would switch Home off
    // here.
    Step(UINavigator::kExitFrames + 5);
    EXPECT_TRUE(IsOn("Home"));
    EXPECT_FALSE(IsOn("Shop"));
    EXPECT_EQ(journal,
              (Journal{"show Home (on)", "show Shop (on)", "show Home (on)", "hide Shop (off)"}));
}

TEST_F(Navigation, GoingBackFromAnEmptyStackIsReportedAndChangesNothing) {
    UIEventEmmiter* emitter = engine::GameObject::Create("Back")->AddComponent<UIEventEmmiter>();
    // A null screen is passed over in silence: the single warning below belongs to NavigateBack.
    emitter->NavigateToScreen(nullptr);
    emitter->NavigateBack();
    Step();
    ASSERT_EQ(log.Capture().Entries().size(), 1u);
    EXPECT_EQ(log.Capture().Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Messages()[0],
              "UINavigator: the screen stack is empty; there is no screen to go back from");

    emitter->NavigateToScreen(screens["Shop"]);
    Step();
    EXPECT_TRUE(IsOn("Shop"));
    EXPECT_EQ(Stack(), std::vector<std::string>{"Shop"});
}

TEST_F(Navigation, DestroyedScreensLeaveTheStack) {
    Push("Home");
    Push("Shop");
    Step();
    // Both pushes fell in one frame, so Home has not been shown yet. It can be on at the end only
    // because the navigator turned to it once Shop was gone.
    engine::Destroy(screens["Shop"]->GetGameObject());
    Step(2);
    EXPECT_EQ(Stack(), std::vector<std::string>{"Home"});
    EXPECT_TRUE(IsOn("Home"));
}

}  // namespace
}  // namespace UINavSystem
