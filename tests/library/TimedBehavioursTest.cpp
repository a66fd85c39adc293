/*
 * Checks components that act after a delay or alternate between two states. AddConfigured creates
 * a named object with the component and sets its fields through the lambda. The tests then advance
 * the world in frames of 0.1 s and look just before and just after the moment a change is due.
 * Several of them append events to the journal, so one comparison covers both their number and
 * their order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/loop/World.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Objects.h"
#include "library/AnimStartOffset.h"
#include "library/DisableTimed.h"
#include "library/GameLoader.h"
#include "library/OnDisabled.h"
#include "library/OnEnabled.h"
#include "library/ToggleAction.h"
#include "library/ViewTransitionEvents.h"
#include "tests/library/Configured.h"

namespace VarnLibrary {
namespace {

using Journal = std::vector<std::string>;
using test::AddConfigured;

// Frames of 0.1 s, so the times below are whole frames.
class TimedBehaviours : public ::testing::Test {
  protected:
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame count: 0.3 gives 3.5 and so 3 frames. Plain
        // truncation could lose a frame when the float product falls just below a whole number.
        for (int frame = 0; frame < static_cast<int>(seconds * 10.0f + 0.5f); ++frame) {
            world.Step(0.1f);
        }
    }

    engine::World world;
    Journal journal;
};

TEST_F(TimedBehaviours, DisableTimedSwitchesOffAfterEveryEnable) {
    DisableTimed* timed = AddConfigured<DisableTimed>(
        "Flash", [](DisableTimed& configured) { configured.disableAfterSeconds = 0.5f; });
    // A handle reads as false once its object is destroyed, which the last check needs. A raw
    // pointer would dangle there.
    engine::Handle<engine::GameObject> flash = timed->GetGameObject();
    Seconds(0.4f);
    EXPECT_TRUE(flash->ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(flash->ActiveSelf());

    flash->SetActive(true);
    Seconds(0.4f);
    EXPECT_TRUE(flash->ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(flash->ActiveSelf()) << "again after the second enable";

    // With this set, the end of the delay destroys the object instead of switching it off. It is
    // set while the object is off, before the enable that starts the next delay.
    timed->destroy = true;
    flash->SetActive(true);
    Seconds(0.5f);
    EXPECT_FALSE(flash);
}

TEST_F(TimedBehaviours, EnableAndDisableEventsFollowAfterTheirDelay) {
    OnEnabled* onEnabled = AddConfigured<OnEnabled>(
        "Banner", [](OnEnabled& configured) { configured.delayTime = 0.3f; });
    onEnabled->EnableEvents().AddListener([this] { journal.push_back("enabled"); });
    OnDisabled* onDisabled = onEnabled->GetGameObject()->AddComponent<OnDisabled>();
    // Can be set after the component is added, because this delay counts from the moment the
    // object is switched off.
    onDisabled->delayTime = 0.2f;
    onDisabled->DisabledEvents().AddListener([this] { journal.push_back("disabled"); });

    Seconds(0.2f);
    EXPECT_TRUE(journal.empty());
    Seconds(0.1f);
    EXPECT_EQ(journal, Journal{"enabled"});

    onEnabled->GetGameObject()->SetActive(false);
    // The object is inactive while this delay runs, so the wait cannot depend on the object's own
    // updates.
    Seconds(0.2f);
    EXPECT_EQ(journal, (Journal{"enabled", "disabled"})) << "raised while the object is off";

    onEnabled->GetGameObject()->SetActive(true);
    // Destroyed right after being switched on, with the 0.3 s delay just begun. One second
    // outlasts both delays, so an event from the enable or from the destruction would have shown
    // up.
    engine::Destroy(onEnabled->GetGameObject());
    Seconds(1.0f);
    EXPECT_EQ(journal, (Journal{"enabled", "disabled"})) << "nothing once destroyed";
}

TEST_F(TimedBehaviours, AnOutroSwitchesTheViewOffUnlessItIsOffOrStaysOn) {
    struct Case {
        const char* name;
        bool startsActive;
        bool leaveEnabled;
        bool activeAfter;
    };
    const Case cases[] = {
        {"active view", true, false, false},
        {"left enabled", true, true, true},
        {"already off", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a world of its own, so no timer carries over. Frames are therefore
        // stepped on this one and not on the fixture's world.
        engine::World game;
        ViewTransitionEvents* view =
            AddConfigured<ViewTransitionEvents>("View", [&](ViewTransitionEvents& configured) {
                configured.leaveEnabledAfterOutro = c.leaveEnabled;
            });
        int outros = 0;
        view->OutroEvents().AddListener([&outros] { ++outros; });
        view->GetGameObject()->SetActive(c.startsActive);

        view->PlayOutro();
        // The events are raised inside PlayOutro, before any frame, even when the view is already
        // off.
        EXPECT_EQ(outros, 1);
        // An inactive view that is switched on later must not be switched off by a timer.
        view->GetGameObject()->SetActive(true);
        // The 0.7 s must be longer than the component's switch-off delay, which the test leaves at
        // its default.
        for (int frame = 0; frame < 7; ++frame) {
            game.Step(0.1f);
        }
        EXPECT_EQ(view->GetGameObject()->ActiveSelf(), c.activeAfter);
    }
}

TEST_F(TimedBehaviours, AnIntroSwitchesTheViewOnBeforeItsEvents) {
    ViewTransitionEvents* view = AddConfigured<ViewTransitionEvents>("View", [](auto&) {});
    // The listener reads the active state at the moment it is called, so "intro on" shows that the
    // view was switched on first. No frame is stepped, so all of this happens within PlayIntro.
    view->IntroEvents().AddListener(
        [&] { journal.push_back(view->GetGameObject()->ActiveSelf() ? "intro on" : "intro off"); });
    view->GetGameObject()->SetActive(false);
    view->PlayIntro();
    EXPECT_EQ(journal, Journal{"intro on"});
}

// A new toggle counts as on, so the first call raises "off" and the second "on". CallOffActionIfOn
// then raises "off" once and does nothing when repeated. SetNextState(true) raises no event itself
// but puts the toggle back to on, which is why the last call gives "off" a second time in a row.
TEST_F(TimedBehaviours, ToggleActionAlternatesItsLists) {
    ToggleAction* toggle = engine::GameObject::Create("Sound")->AddComponent<ToggleAction>();
    toggle->OnEvents().AddListener([this] { journal.push_back("on"); });
    toggle->OffEvents().AddListener([this] { journal.push_back("off"); });

    toggle->CallNextToggleableAction();
    toggle->CallNextToggleableAction();
    toggle->CallOffActionIfOn();
    toggle->CallOffActionIfOn();
    toggle->SetNextState(true);
    toggle->CallNextToggleableAction();
    EXPECT_EQ(journal, (Journal{"off", "on", "off", "off"}));
}

TEST_F(TimedBehaviours, AnimStartOffsetStartsTheAnimatorAfterItsDraw) {
    AnimStartOffset* offset =
        AddConfigured<AnimStartOffset>("Fan", [](AnimStartOffset& configured) {
            // Equal bounds leave a single possible draw, so the random wait is exactly 0.3 s.
            configured.minSec = 0.3f;
            configured.maxSec = 0.3f;
        });
    engine::Animator* animator = offset->GetGameObject()->AddComponent<engine::Animator>();
    animator->SetEnabled(false);
    Seconds(0.3f);
    EXPECT_FALSE(animator->Enabled()) << "the wait starts on the first frame";
    // The wait begins in the first frame and takes three more, so the animator comes on in the
    // fourth.
    Seconds(0.1f);
    EXPECT_TRUE(animator->Enabled());
}

TEST_F(TimedBehaviours, GameLoaderLoadsItsSceneAfterTheWait) {
    std::vector<std::string> loaded;
    // Stands in for real scene loading: it records the name and reports success.
    world.SetSceneLoader([&loaded](const std::string& name) {
        loaded.push_back(name);
        return true;
    });
    GameLoader* loader = AddConfigured<GameLoader>(
        "Splash", [](GameLoader& configured) { configured.waitTime = 0.5f; });
    int onLoaded = 0;
    loader->OnLoaded().AddListener([&onLoaded] { ++onLoaded; });

    Seconds(0.5f);
    EXPECT_TRUE(loaded.empty());
    // The wait of 0.5 s starts on the first frame, so it is over on the sixth. OnLoaded has been
    // raised by then, while the scene request is checked one frame later.
    Seconds(0.1f);
    EXPECT_EQ(onLoaded, 1);
    Seconds(0.1f);
    // The test never sets a scene name, so "Game" is the component's default.
    EXPECT_EQ(loaded, std::vector<std::string>{"Game"});
}

}  // namespace
}  // namespace VarnLibrary
