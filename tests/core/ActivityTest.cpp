/*
 * Drives activities and their manager through published game events and checks which activity is
 * current, which flags are set and what is logged. The fixture builds a manager with two child
 * activities, and the tests call Init before publishing prepare, start, satisfied and complete
 * records. Preparing makes an activity current and switches its object on; starting makes it
 * active and leaves nothing current. The test activities count their callbacks, which exposes the
 * order in which activities and manager hear a record.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Activity.h"
#include "core/ActivityManager.h"
#include "core/GameEvents.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/core/GameTest.h"

namespace game::testing {
namespace {

// Compared with the logged message as a whole, so a change of wording in the manager has to be
// repeated here.
constexpr const char* kBusyError =
    "Activity cannot be prepared. Either CurrentActivity is not null or cannot prepare Activity "
    "while CurrentActivity is not null.";
// The line break at the end is part of the logged message and of the comparison.
constexpr const char* kUnregisteredError =
    "UnregisteredActivity Error: This happens when an unregistered activity was scheduled to "
    "prepare. Make sure ActivityManager.GetAllActivities() is executed before preparing any "
    "Activity.\n";

// Notes each OnActivityPrepared and what the manager reported as current at that moment.
class TrackLike : public Activity {
  public:
    int preparedCalls = 0;
    int subscribeCalls = 0;
    // Null both before the first callback and when the manager had no current activity, so it
    // means something only together with preparedCalls.
    Activity* currentWhenPrepared = nullptr;

  protected:
    // Forwards to Activity first, so the real subscriptions are still made and the count is a mere
    // addition.
    void SubscribeToGameEvents() override {
        Activity::SubscribeToGameEvents();
        ++subscribeCalls;
    }
    void OnActivityPrepared(const GameEvents::ActivityPrepareComplete& data) override {
        Activity::OnActivityPrepared(data);
        ++preparedCalls;
        currentWhenPrepared = ActivityManager::CurrentActivity();
    }
};
// Adds nothing. It derives from TrackLike so that a lookup by exact type can be told apart from
// one that accepts subclasses.
class RinkLike : public TrackLike {};

struct Flags {
    bool prepared;
    bool active;
    bool satisfied;
    // Compares member by member, which lets one expectation check the three flags together.
    friend bool operator==(const Flags&, const Flags&) = default;
};
Flags FlagsOf(const Activity& activity) {
    return {activity.IsPrepared(), activity.IsActive(), activity.IsSatisfied()};
}

class ActivityTest : public GameTest {
  protected:
    ActivityTest() {
        engine::GameObject* root = engine::GameObject::Create("Activities");
        // The root stays off while the tree is put together and goes on last, so both activities
        // are in place when it becomes active.
        root->SetActive(false);
        manager = root->AddComponent<ActivityManager>();
        // The order of these two calls is the order of the children, which the test of Init
        // expects in the manager's list.
        track = AddActivity<TrackLike>(root, "Track");
        rink = AddActivity<RinkLike>(root, "Rink");
        root->SetActive(true);
    }

    template <class T>
    T* AddActivity(engine::GameObject* root, const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // The object joins the root before it gets its activity, so the component is never on a
        // parentless object.
        object->GetTransform()->SetParent(root->GetTransform());
        return object->AddComponent<T>();
    }

    ActivityManager* manager = nullptr;
    TrackLike* track = nullptr;
    RinkLike* rink = nullptr;
};

TEST_F(ActivityTest, InitFindsActivitiesInHierarchyOrderAndSwitchesThemOff) {
    manager->Init();
    EXPECT_EQ(ActivityManager::Instance(), manager);
    EXPECT_EQ(manager->Activities(), (std::vector<Activity*>{track, rink}));
    for (Activity* activity : manager->Activities()) {
        // ActiveSelf looks at the object's own switch, so this shows that Init turned off the
        // activities themselves while the root was left out of the question.
        EXPECT_FALSE(activity->GetGameObject()->ActiveSelf());
        EXPECT_EQ(FlagsOf(*activity), (Flags{false, false, false}));
    }
    EXPECT_EQ(ActivityManager::CurrentActivity(), nullptr);
}

TEST_F(ActivityTest, LifeCycleFollowsRecordsAndIgnoresThemInTheWrongState) {
    manager->Init();
    // The steps run in sequence on one activity, each starting from the state the previous one
    // left, so they cannot be reordered. Publish is a plain function pointer, which is why the
    // lambdas capture nothing and receive the activity as an argument.
    struct Step {
        const char* what;
        void (*publish)(Activity* target);
        Flags expected;
        bool trackIsCurrent;
    };
    // Completing an inactive activity leaves its prepared flag set but makes the manager forget
    // it. The next start therefore finds no current activity and still turns {true, false, false}
    // into {true, true, false}. Only a complete that follows a start clears the three flags.
    const Step steps[] = {
        {"start before prepare",
         [](Activity*) { GameEvents::Publish(GameEvents::ActivityStart{}); },
         {false, false, false},
         false},
        {"prepare",
         [](Activity* target) { GameEvents::Publish(GameEvents::ActivityPrepare{target}); },
         {true, false, false},
         true},
        {"satisfied while inactive",
         [](Activity* target) { GameEvents::Publish(GameEvents::ActivitySatisfied{target}); },
         {true, false, false},
         true},
        {"complete while inactive",
         [](Activity*) { GameEvents::Publish(GameEvents::ActivityComplete{}); },
         {true, false, false},
         false},
        {"empty start",
         [](Activity*) { GameEvents::Publish(GameEvents::ActivityStart{}); },
         {true, true, false},
         false},
        {"satisfied",
         [](Activity* target) { GameEvents::Publish(GameEvents::ActivitySatisfied{target}); },
         {true, true, true},
         false},
        {"complete",
         [](Activity*) { GameEvents::Publish(GameEvents::ActivityComplete{}); },
         {false, false, false},
         false},
    };
    for (const Step& step : steps) {
        step.publish(track);
        EXPECT_EQ(FlagsOf(*track), step.expected) << step.what;
        EXPECT_EQ(ActivityManager::CurrentActivity() == track, step.trackIsCurrent) << step.what;
        // Start and complete records name no activity, so this checks after each step that they
        // leave an unprepared one alone.
        EXPECT_EQ(FlagsOf(*rink), (Flags{false, false, false})) << step.what;
    }
    EXPECT_TRUE(track->GetGameObject()->ActiveSelf()) << "a completed activity stays on";
    EXPECT_FALSE(rink->GetGameObject()->ActiveSelf());
}

TEST_F(ActivityTest, OnlyActivitiesWhoseObjectIsOnHearPrepareCompleteBeforeTheManager) {
    manager->Init();
    // Preparing switches on the object of rink only, so track does not hear the completion record
    // that follows.
    GameEvents::Publish(GameEvents::ActivityPrepare{rink});
    EXPECT_EQ(rink->preparedCalls, 1);
    EXPECT_EQ(track->preparedCalls, 0) << "its object is off";
    // The callback ran ahead of the manager's own handler and so saw null. Once Publish has
    // returned the manager has caught up, as the next check shows. Code in OnActivityPrepared
    // cannot rely on CurrentActivity being its own activity.
    EXPECT_EQ(rink->currentWhenPrepared, nullptr) << "the manager subscribed after the activities";
    EXPECT_EQ(ActivityManager::CurrentActivity(), rink);
}

TEST_F(ActivityTest, ASecondPrepareIsRefusedWhileOneIsCurrent) {
    manager->Init();
    // Started after Init, so the single entry expected below comes from the two prepare records.
    engine::ScopedLogCapture log;
    GameEvents::Publish(GameEvents::ActivityPrepare{track});
    GameEvents::Publish(GameEvents::ActivityPrepare{rink});

    EXPECT_FALSE(rink->IsPrepared());
    EXPECT_FALSE(rink->GetGameObject()->ActiveSelf());
    EXPECT_EQ(ActivityManager::CurrentActivity(), track);
    ASSERT_EQ(log.Capture().Entries().size(), 1u);
    const engine::LogEntry& entry = log.Capture().Entries().front();
    EXPECT_EQ(entry.level, engine::LogLevel::Error);
    EXPECT_EQ(entry.message, kBusyError);
    // The context is the name of the object that carries the manager, not of the refused activity.
    EXPECT_EQ(entry.context, "Activities");
}

TEST_F(ActivityTest, PrepareWhileActiveAllowedPreparesBothAndBothReact) {
    manager->SetCanPrepareWhileActive(true);
    manager->Init();
    GameEvents::Publish(GameEvents::ActivityPrepare{track});
    GameEvents::Publish(GameEvents::ActivityPrepare{rink});
    // The later request takes over as current, but track stays prepared. As the start record names
    // no target, both become active.
    EXPECT_EQ(ActivityManager::CurrentActivity(), rink);

    GameEvents::Publish(GameEvents::ActivityStart{});
    EXPECT_TRUE(track->IsActive());
    EXPECT_TRUE(rink->IsActive());
}

TEST_F(ActivityTest, PreparingAnUnknownOrNoActivityIsRefused) {
    manager->Init();
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    // Created after Init has collected the activities, so the manager's list does not hold it.
    auto* unregistered = stray->AddComponent<TrackLike>();
    // The casts give both elements the type Activity*, which the braced list needs to have a
    // single element type.
    for (Activity* requested :
         {static_cast<Activity*>(unregistered), static_cast<Activity*>(nullptr)}) {
        // A fresh capture for each pass, so the message of the first request is not counted again
        // for the second.
        engine::ScopedLogCapture log;
        GameEvents::Publish(GameEvents::ActivityPrepare{requested});
        EXPECT_EQ(log.Messages(), (std::vector<std::string>{kUnregisteredError}));
        EXPECT_EQ(ActivityManager::CurrentActivity(), nullptr);
    }
    EXPECT_FALSE(unregistered->IsPrepared());
}

TEST_F(ActivityTest, GetActivityOfTypeMatchesTheExactTypeAndHonoursSwitchedOffObjects) {
    manager->Init();
    // The argument says whether switched-off objects count. Init has turned both off, so passing
    // false finds no RinkLike until its object is switched on below.
    EXPECT_EQ(ActivityManager::GetActivityOfType<TrackLike>(true), track)
        << "a RinkLike is a TrackLike but not of that exact type";
    EXPECT_EQ(ActivityManager::GetActivityOfType<RinkLike>(true), rink);
    EXPECT_EQ(ActivityManager::GetActivityOfType<RinkLike>(false), nullptr);
    rink->GetGameObject()->SetActive(true);
    EXPECT_EQ(ActivityManager::GetActivityOfType<RinkLike>(false), rink);
    EXPECT_EQ(ActivityManager::GetActivityOfType<Activity>(true), nullptr);

    manager->DestroySingleton();
    EXPECT_EQ(ActivityManager::Instance(), nullptr);
    EXPECT_TRUE(manager->Activities().empty());
}

TEST_F(ActivityTest, InitTwiceSubscribesOnce) {
    manager->Init();
    // The manager's Init has already initialised this activity. Were it to subscribe again here,
    // the single prepare below would reach it twice.
    track->Init();
    EXPECT_EQ(track->subscribeCalls, 1);
    GameEvents::Publish(GameEvents::ActivityPrepare{track});
    EXPECT_EQ(track->preparedCalls, 1);
}

TEST_F(ActivityTest, DiscardOnlyWarns) {
    engine::ScopedLogCapture log;
    // Needs no Init of the manager. The context is the name of the activity's own object.
    track->Discard();
    ASSERT_EQ(log.Capture().Entries().size(), 1u);
    const engine::LogEntry& entry = log.Capture().Entries().front();
    EXPECT_EQ(entry.level, engine::LogLevel::Warning);
    EXPECT_EQ(entry.message, "Activity Discard: Activity doesn't really need to be discarded.");
    EXPECT_EQ(entry.context, "Track");
}

}  // namespace
}  // namespace game::testing
