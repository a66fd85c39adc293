/*
 * Tests routines, the coroutines that a component starts and the World resumes from its steps:
 * waiting for frames, game time or real time, and being stopped by a handle or by the state of
 * their owner. A routine runs inside StartRoutine up to its first wait, so its first entry is in
 * the journal before any step. Time passes only through Step, so the tests never really wait.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/scene/Objects.h"

namespace engine {
namespace {

constexpr float kFrame = 0.1f;

// The journal lives in the component, so it must not be read once the host is destroyed.
class Host : public Component {
  public:
    std::vector<std::string> journal;
};

Routine Waits(Host* host, float seconds) {
    host->journal.push_back("begin");
    co_await WaitSeconds{seconds};
    host->journal.push_back("end");
}

// Notes before it waits: starting it writes "frame 0", and each later resumption adds one entry.
// It never ends by itself, so it has to be stopped.
Routine CountsFrames(Host* host) {
    for (int i = 0;; ++i) {
        host->journal.push_back("frame " + std::to_string(i));
        co_await NextFrame{};
    }
}

void StepFor(World& world, float seconds) {
    // The small margin absorbs float error from adding 0.1 repeatedly, which could otherwise cause
    // an extra step. For 0.4 s, t takes the values 0, 0.1, 0.2 and 0.3, which makes four steps.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
        world.Step(kFrame);
    }
}

TEST(Routines, RunSynchronouslyToFirstWaitThenResumeAfterGameTime) {
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    auto handle = host->StartRoutine(Waits(host, 0.5f));
    EXPECT_EQ(host->journal, std::vector<std::string>{"begin"});
    EXPECT_TRUE(handle.IsRunning());

    StepFor(world, 0.4f);
    EXPECT_EQ(host->journal.size(), 1u);
    StepFor(world, 0.1f);
    EXPECT_EQ(host->journal, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(handle) << "a handle stays set after its routine ends";
}

TEST(Routines, TimeScaleStretchesAndZeroStopsWaits) {
    struct Case {
        float scale;
        float realSeconds;
        bool ended;
    };
    // The wait is one second of game time. At half speed 1.5 s gives 0.75 s, too little, while 2 s
    // just reaches it; at scale zero even 10 s gives nothing.
    for (Case c : {Case{1.0f, 1.0f, true}, Case{0.5f, 1.5f, false}, Case{0.5f, 2.0f, true},
                   Case{0.0f, 10.0f, false}}) {
        World world;
        auto* host = GameObject::Create("host")->AddComponent<Host>();
        Time::SetTimeScale(c.scale);
        host->StartRoutine(Waits(host, 1.0f));
        StepFor(world, c.realSeconds);
        // Size 1 means that just "begin" was noted, size 2 that the wait ended as well.
        EXPECT_EQ(host->journal.size() == 2, c.ended)
            << "scale " << c.scale << " after " << c.realSeconds << " s";
    }
}

Routine WaitsRealtime(Host* host) {
    co_await WaitSecondsRealtime{0.5f};
    host->journal.push_back("real");
}

TEST(Routines, RealtimeWaitIgnoresTimeScale) {
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    Time::SetTimeScale(0.0f);
    host->StartRoutine(WaitsRealtime(host));
    // One frame more than the 0.5 s wait, so the result does not hinge on rounding at the
    // boundary.
    StepFor(world, 0.6f);
    EXPECT_EQ(host->journal, std::vector<std::string>{"real"});
}

TEST(Routines, StopWhenOwnerIsDeactivatedOrDestroyedButNotWhenDisabled) {
    World world;
    auto* disabled = GameObject::Create("disabled")->AddComponent<Host>();
    auto* deactivated = GameObject::Create("deactivated")->AddComponent<Host>();
    auto* destroyed = GameObject::Create("destroyed")->AddComponent<Host>();
    auto a = disabled->StartRoutine(CountsFrames(disabled));
    auto b = deactivated->StartRoutine(CountsFrames(deactivated));
    auto c = destroyed->StartRoutine(CountsFrames(destroyed));

    disabled->SetEnabled(false);
    deactivated->GetGameObject()->SetActive(false);
    Destroy(destroyed->GetGameObject());
    world.Step(kFrame);
    world.Step(kFrame);

    EXPECT_TRUE(a.IsRunning());
    // One entry from the start and one for each of two steps: disabling a component does not stop
    // its routines.
    EXPECT_EQ(disabled->journal.size(), 3u);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(deactivated->journal.size(), 1u);
    // Checks the handle alone, because the journal went away with the destroyed component.
    EXPECT_FALSE(c.IsRunning());

    // Reactivation does not revive a stopped routine.
    deactivated->GetGameObject()->SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(deactivated->journal.size(), 1u);
}

TEST(Routines, StopThroughHandleAndStopFromInside) {
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    auto counting = host->StartRoutine(CountsFrames(host));
    world.Step(kFrame);
    host->StopRoutine(counting);
    world.Step(kFrame);
    EXPECT_EQ(host->journal, (std::vector<std::string>{"frame 0", "frame 1"}));

    // A routine that stops itself runs on to its next wait, then ends.
    struct SelfStopper : Component {
        // Assigned after StartRoutine returns. Run has to wait first, or it would reach
        // StopRoutine while this handle is still empty.
        RoutineHandle self;
        int after = 0;
        Routine Run() {
            co_await NextFrame{};
            StopRoutine(self);
            ++after;
            co_await NextFrame{};
            ++after;
        }
    };
    auto* stopper = GameObject::Create("stopper")->AddComponent<SelfStopper>();
    stopper->self = stopper->StartRoutine(stopper->Run());
    world.Step(kFrame);
    world.Step(kFrame);
    // The increment after StopRoutine still ran, but the one beyond the next wait did not.
    EXPECT_EQ(stopper->after, 1);
    EXPECT_FALSE(stopper->self.IsRunning());
}

TEST(Routines, CannotStartOnInactiveObject) {
    World world;
    ScopedLogCapture log;
    auto* host = GameObject::Create("sleeping")->AddComponent<Host>();
    host->GetGameObject()->SetActive(false);
    auto handle = host->StartRoutine(CountsFrames(host));
    // The handle is unset, unlike that of a routine that started and ended. The empty journal
    // shows that the body never began, since CountsFrames writes before its first wait.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(host->journal.empty());
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_NE(log.Messages()[0].find("sleeping"), std::string::npos);
}

TEST(Routines, InvokeCallsAfterGameTime) {
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    // The delay is in game time: two steps reach 0.2 s and must not call it, the third reaches 0.3
    // s and does.
    host->Invoke([host] { host->journal.push_back("invoked"); }, 0.3f);
    StepFor(world, 0.2f);
    EXPECT_TRUE(host->journal.empty());
    StepFor(world, 0.1f);
    EXPECT_EQ(host->journal, std::vector<std::string>{"invoked"});
}

}  // namespace
}  // namespace engine
