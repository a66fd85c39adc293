#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "frontend/input/FrameStepper.h"
#include "frontend/input/Presses.h"

namespace frontend {
namespace {

// Times a reaction the way the game does: a prompt comes in a frame, and from the next frame
// on a routine adds each frame's time until the press stops it.
class ReactionClock : public engine::Component {
  public:
    double promptAt = 0.0;
    float reaction = 0.0f;
    bool counting = false;
    bool pressed = false;

    void Press() {
        counting = false;
        pressed = true;
    }

  protected:
    void Update() override {
        if (!counting && !pressed && engine::Time::GameTime() + 1e-6 >= promptAt) {
            counting = true;
            StartRoutine(Count());
        }
    }

  private:
    engine::Routine Count() {
        co_await engine::NextFrame();
        while (counting) {
            reaction += engine::Time::DeltaTime();
            co_await engine::NextFrame();
        }
    }
};

// Plays a display at `fps` in which the player presses `reaction` seconds after the prompt
// (which comes with the fourth frame); returns the reaction time the game measured.
float MeasuredReaction(double fps, bool judgeAtInputTime, double reaction) {
    engine::World world;
    world.Service<engine::InputState>();
    world.Service<QueuedPresses>();
    auto* clock = engine::GameObject::Create("Player")->AddComponent<ReactionClock>();
    const double frame = 1.0 / fps;
    clock->promptAt = 3.0 * frame;
    const double pressAt = clock->promptAt + reaction;
    FrameStepper stepper(judgeAtInputTime);
    stepper.Start(0.0);
    for (int k = 1; !clock->pressed && k < 1000; ++k) {
        const double now = k * frame;
        std::vector<TimedInput> inputs;
        if (pressAt > now - frame && pressAt <= now) {
            inputs.push_back({pressAt, [&world, clock] {
                                  world.Service<QueuedPresses>().Add([clock] { clock->Press(); });
                              }});
        }
        stepper.Frame(world, now, inputs);
    }
    return clock->reaction;
}

// Per-frame judging sees a press at the frame that handles it, so it measures up to one frame
// short; judging at input time measures the press where it happened.
TEST(FrameStepper, JudgingAtInputTimeTimesAPressByItsOwnEvent) {
    for (const double fps : {30.0, 60.0}) {
        const double frame = 1.0 / fps;
        double perFrameWorst = 0.0;
        double inputTimeWorst = 0.0;
        for (int i = 0; i < 24; ++i) {
            const double reaction = 0.2 + i * 0.0041;
            const double perFrame = MeasuredReaction(fps, false, reaction) - reaction;
            const double inputTime = MeasuredReaction(fps, true, reaction) - reaction;
            EXPECT_LE(perFrame, 1e-4) << fps << " fps, " << reaction << " s: never long";
            EXPECT_GE(perFrame, -frame - 1e-4) << fps << " fps, " << reaction << " s";
            perFrameWorst = std::max(perFrameWorst, -perFrame);
            inputTimeWorst = std::max(inputTimeWorst, std::abs(inputTime));
        }
        EXPECT_GT(perFrameWorst, 0.8 * frame) << fps << " fps: a late press loses most of a frame";
        EXPECT_LT(inputTimeWorst, 2e-4) << fps << " fps";
    }
}

TEST(FrameStepper, SplitsTheFrameOnlyWhenJudgingAtInputTime) {
    for (const bool judgeAtInputTime : {false, true}) {
        engine::World world;
        FrameStepper stepper(judgeAtInputTime);
        stepper.Start(0.0);
        std::vector<TimedInput> inputs{{0.005, [] {}}, {0.011, [] {}}};
        stepper.Frame(world, 1.0 / 60.0, inputs);
        EXPECT_EQ(engine::Time::FrameCount(), judgeAtInputTime ? 3 : 1);
        EXPECT_NEAR(engine::Time::UnscaledTime(), 1.0 / 60.0, 1e-6) << "the same time in all";
        EXPECT_TRUE(inputs.empty());
    }
}

}  // namespace
}  // namespace frontend
