/*
 * Checks the animator as a state machine: which state plays, how its clip time advances, how
 * parameters and triggers choose transitions, and when animation events reach components. Most
 * cases share a small skater controller and step the world by 0.1 s, so clip positions can be
 * counted in frames. An event log on the same object receives the events and can react to them.
 * The last two tests cover controller validation and an animator running a partly broken
 * controller.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// Records the animation events it receives, with the frame they arrived in.
class EventLog : public Component, public AnimationEventReceiver {
  public:
    struct Call {
        std::string function;
        std::int64_t frame;
        int intParameter;
        std::string stringParameter;
    };

    void OnAnimationEvent(const AnimationEvent& event) override {
        calls.push_back(
            {event.functionName, Time::FrameCount(), event.intParameter, event.stringParameter});
        // Runs after the call is recorded, so the event is in the log even when the hook changes
        // the animator's state.
        if (onEvent) {
            onEvent(event);
        }
    }

    std::vector<std::string> Functions() const {
        std::vector<std::string> functions;
        for (const Call& call : calls) {
            functions.push_back(call.function);
        }
        return functions;
    }

    std::vector<Call> calls;
    std::function<void(const AnimationEvent&)> onEvent;
};

// A small skater: skating loops, tricks chosen by trigger and move index, falls and couples.
std::shared_ptr<AnimatorController> SkaterController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Skater";
    // MoveIndex starts at -1, so no trick matches until a test picks one.
    controller->parameters = {
        {"StartSkate", Type::Trigger}, {"Fall", Type::Trigger},      {"Couple", Type::Trigger},
        {"Spin1", Type::Trigger},      {"MoveIndex", Type::Int, -1}, {"TrickMenu", Type::Bool},
        {"Lean", Type::Float, 0.5f},
    };
    // A state is given as name, length in seconds, looping flag and events; an event as clip time,
    // function name, text and number.
    controller->states = {
        {"Idle", 2.0f, true, {}},
        {"Skate Run", 1.0f, true, {{0.25f, "Step", "", 1}, {0.75f, "Push", "left"}}},
        {"Spin1", 0.8f, false, {{0.4f, "TrickPeak"}}},
        {"Couple", 1.0f, false, {}},
        {"Fall", 1.25f, false, {}},
    };
    controller->defaultState = "Idle";
    // The final false on the Fall transition stops Fall from restarting itself. The Couple
    // transition is listed twice, which lets a test show that one trigger fires a single
    // transition. Spin1 needs both its trigger and MoveIndex 0. Spin1 and Couple return to Skate
    // Run without a condition once the clip has played to its end.
    controller->transitions = {
        {"Idle", "Skate Run", {{"StartSkate", Mode::If}}},
        {AnimatorTransition::kAnyState, "Fall", {{"Fall", Mode::If}}, false, 1.0f, false},
        {"Fall", "Skate Run", {{"StartSkate", Mode::If}}},
        {AnimatorTransition::kAnyState,
         "Spin1",
         {{"Spin1", Mode::If}, {"MoveIndex", Mode::Equals, 0}}},
        {AnimatorTransition::kAnyState, "Couple", {{"Couple", Mode::If}}},
        {AnimatorTransition::kAnyState, "Couple", {{"Couple", Mode::If}}},
        {"Spin1", "Skate Run", {}, true, 1.0f},
        {"Couple", "Skate Run", {}, true, 1.0f},
    };
    return controller;
}

class AnimatorTest : public testing::Test {
  protected:
    static constexpr float kFrame = 0.1f;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
        }
    }

    // Declared first because the initialisers below create their objects in it.
    World world;
    GameObject* object = GameObject::Create("Skater");
    EventLog* events = object->AddComponent<EventLog>();
    Animator* animator = object->AddComponent<Animator>(SkaterController());
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);
    EXPECT_EQ(animator->GetInteger("MoveIndex"), -1);
    EXPECT_FALSE(animator->GetBool("TrickMenu"));
    EXPECT_EQ(animator->GetFloat("Lean"), 0.5f);
    ASSERT_EQ(animator->Parameters().size(), 7u);
    EXPECT_EQ(animator->Parameters()[4].name, "MoveIndex");

    animator->SetInteger("MoveIndex", 2);
    animator->SetBool("TrickMenu", true);
    animator->SetFloat("Lean", -1.0f);
    EXPECT_EQ(animator->GetInteger("MoveIndex"), 2);
    EXPECT_TRUE(animator->GetBool("TrickMenu"));
    EXPECT_EQ(animator->GetFloat("Lean"), -1.0f);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    ScopedLogCapture log;
    // Fall exists but as a trigger, so the integer setter treats it as unknown.
    animator->SetInteger("Fall", 3);
    animator->SetTrigger("Backflip");
    EXPECT_EQ(animator->GetInteger("Nope"), 0);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "Animator has no integer parameter 'Fall'",
                                  "Animator has no trigger parameter 'Backflip'",
                                  "Animator has no integer parameter 'Nope'",
                              }));
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheOneTransitionItFires) {
    animator->SetTrigger("Couple");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Couple");
    // The frame that takes the transition starts the state at 0, and three more frames of 0.1 s in
    // a 1 s clip give 0.3.
    Frames(3);
    // Neither the second Couple transition nor the same one again restarted the state.
    EXPECT_NEAR(animator->NormalizedTime(), 0.3f, 1e-4f);

    // A trigger with no transition out of the current state waits until one can use it.
    animator->SetTrigger("StartSkate");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Couple");
    // Play keeps the waiting trigger, so the next frame uses it to leave Fall.
    animator->Play("Fall");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Skate Run");

    animator->SetTrigger("Fall");
    animator->ResetTrigger("Fall");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Skate Run");
}

TEST_F(AnimatorTest, TheMoveIndexChoosesTheTrickAndExitTimeEndsIt) {
    animator->Play("Skate Run");
    // The trigger alone is not enough while MoveIndex is -1; it stays set, and fires once the
    // index becomes 0.
    animator->SetTrigger("Spin1");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Skate Run");

    animator->SetInteger("MoveIndex", 0);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Spin1");
    // Seven frames reach 0.7 s of the 0.8 s clip. Two more pass its end, which leaves a margin for
    // rounding in the summed frame times.
    Frames(7);
    EXPECT_EQ(animator->CurrentStateName(), "Spin1");
    Frames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Skate Run");
    // Skate Run has not reached its first event at 0.25 s, either before or after the trick.
    EXPECT_EQ(events->Functions(), (std::vector<std::string>{"TrickPeak"}));
}

TEST_F(AnimatorTest, FallIgnoresARepeatedTriggerWhileFalling) {
    animator->SetTrigger("Fall");
    // One frame to enter Fall and four to reach 0.4 s; the frame after the second trigger makes it
    // 0.5 s of 1.25 s. A restart would have put it back to 0.
    Frames(5);
    animator->SetTrigger("Fall");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Fall");
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f / 1.25f, 1e-4f);
}

TEST_F(AnimatorTest, PlayStartsAStateAtOnceAndIgnoresUnknownNames) {
    // Moves Idle off 0, so the later check shows that Fall begins at its own start.
    Frames(3);
    animator->Play("Fall");
    EXPECT_EQ(animator->CurrentStateName(), "Fall");
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);

    ScopedLogCapture log;
    animator->Play("Backflip");
    EXPECT_TRUE(log.Contains("Animator has no state 'Backflip'"));
    EXPECT_EQ(animator->CurrentStateName(), "Fall");
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroOrDisabledHoldsIt) {
    animator->Play("Skate Run");
    animator->SetSpeed(2.0f);
    // 0.1 s at double speed is 0.2 s, just short of the first event at 0.25 s, so the log stays
    // empty below.
    Frames(1);
    EXPECT_NEAR(animator->NormalizedTime(), 0.2f, 1e-5f);

    animator->SetSpeed(0.0f);
    Frames(10);
    EXPECT_NEAR(animator->NormalizedTime(), 0.2f, 1e-5f);
    EXPECT_TRUE(events->calls.empty());

    animator->SetSpeed(1.0f);
    animator->SetEnabled(false);
    // A trigger set while the animator is disabled is kept and fires in the first frame after it
    // is enabled again.
    animator->SetTrigger("Fall");
    Frames(10);
    EXPECT_EQ(animator->CurrentStateName(), "Skate Run");
    EXPECT_NEAR(animator->NormalizedTime(), 0.2f, 1e-5f);
    EXPECT_TRUE(events->calls.empty());

    animator->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Fall");
}

TEST_F(AnimatorTest, EventsFireOncePerLoopAtTheirClipTimesWithTheirArguments) {
    animator->Play("Skate Run");
    // Twenty frames are 2 s, two loops of the 1 s clip with two events each.
    Frames(20);
    ASSERT_EQ(events->calls.size(), 4u);
    // Step at 0.25 s arrives in the frame that reaches 0.3, Push at 0.75 in the one reaching 0.8.
    const std::int64_t first = events->calls[0].frame;
    EXPECT_EQ(events->Functions(), (std::vector<std::string>{"Step", "Push", "Step", "Push"}));
    EXPECT_EQ(events->calls[1].frame - first, 5);
    EXPECT_EQ(events->calls[2].frame - first, 10);
    EXPECT_EQ(events->calls[0].intParameter, 1);
    EXPECT_EQ(events->calls[1].stringParameter, "left");
}

TEST_F(AnimatorTest, AFrameThatJumpsSeveralLoopsFiresEveryPassedEventInOrder) {
    animator->Play("Skate Run");
    Frames(1);  // clip time 0.1
    animator->SetSpeed(20.0f);
    Frames(1);  // clip time 2.1: two loops passed
    EXPECT_EQ(events->Functions(), (std::vector<std::string>{"Step", "Push", "Step", "Push"}));
    // Normalised time keeps counting finished loops instead of wrapping to 0.1.
    EXPECT_NEAR(animator->NormalizedTime(), 2.1f, 1e-4f);
}

TEST_F(AnimatorTest, EventsReachEveryReceiverOnTheObjectOnly) {
    EventLog* disabled = object->AddComponent<EventLog>();
    // Disabling a receiver does not stop its events; being on another object does.
    disabled->SetEnabled(false);
    EventLog* elsewhere = GameObject::Create("Other")->AddComponent<EventLog>();
    animator->Play("Skate Run");
    Frames(3);
    EXPECT_EQ(events->Functions(), (std::vector<std::string>{"Step"}));
    EXPECT_EQ(disabled->Functions(), (std::vector<std::string>{"Step"}));
    EXPECT_TRUE(elsewhere->calls.empty());
}

TEST_F(AnimatorTest, AHandlerThatChangesTheStateDropsTheOldStatesRemainingEvents) {
    events->onEvent = [this](const AnimationEvent& event) {
        if (event.functionName == "Step") {
            animator->Play("Couple");
        }
    };
    animator->Play("Skate Run");
    // At this speed one frame covers the whole 1 s clip, so Push at 0.75 is due in the same frame
    // as Step and must be dropped.
    animator->SetSpeed(10.0f);
    Frames(1);
    EXPECT_EQ(events->Functions(), (std::vector<std::string>{"Step"}));
    EXPECT_EQ(animator->CurrentStateName(), "Couple");
}

TEST(AnimatorControllerTest, ValidateNamesEachProblem) {
    AnimatorController controller;
    controller.name = "Broken";
    controller.parameters = {{"Go", Type::Trigger}, {"Count", Type::Int}, {"Go", Type::Bool}};
    controller.states = {{"A", 1.0f, false, {{1.5f, "Late"}, {0.5f, ""}}}, {"B", 0.0f}, {"A"}};
    controller.defaultState = "C";
    controller.transitions = {
        {"A", "Nowhere", {{"Go", Mode::If}}},
        {"Nowhere", "B", {{"Missing", Mode::If}}},
        {"A", "B", {{"Count", Mode::If}}},
        {"B", "A"},
    };
    // Validate collects the problems instead of stopping at the first, in a fixed order:
    // parameters, states with their events, default state, transitions. Within the states, the
    // duplicate name comes before the event problems.
    EXPECT_EQ(controller.Validate(),
              (std::vector<std::string>{
                  "parameter 'Go' is defined twice",
                  "state 'A' is defined twice",
                  "state 'A': event 'Late' at 1.5 lies outside the clip (0 to 1)",
                  "state 'A': an event at 0.5 has no function name",
                  "state 'B': duration must be positive, got 0",
                  "default state 'C' does not exist",
                  "transition 'A' -> 'Nowhere': state 'Nowhere' does not exist",
                  "transition 'Nowhere' -> 'B': state 'Nowhere' does not exist",
                  "transition 'Nowhere' -> 'B': parameter 'Missing' does not exist",
                  "transition 'A' -> 'B': Int parameter 'Count' cannot be tested with If",
                  "transition 'B' -> 'A': needs a condition or an exit time",
              }));
    EXPECT_TRUE(SkaterController()->Validate().empty());
}

TEST(AnimatorControllerTest, AnAnimatorLogsABrokenControllerAndPlaysItsSoundParts) {
    World world;
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Label";
    controller->parameters = {{"Show", Type::Trigger}};
    // No default state is named, so the first one listed, Hidden, is where the animator starts.
    controller->states = {{"Hidden"}, {"ScaleUp", 0.5f}, {"FadeIn", 0.5f}};
    // The broken transition is listed first and shares the trigger, yet it must neither be taken
    // nor use the trigger up.
    controller->transitions = {
        {AnimatorTransition::kAnyState, "Gone", {{"Show", Mode::If}}},
        {"Hidden", "ScaleUp", {{"Show", Mode::If}}},
    };
    // SetController validates at once, so the capture has to be in place before it.
    ScopedLogCapture log;
    Animator* animator = GameObject::Create("Label")->AddComponent<Animator>();
    animator->SetController(controller);
    EXPECT_TRUE(log.Contains(
        "Animator controller 'Label': transition 'Any' -> 'Gone': state 'Gone' does not exist"));
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");
    animator->SetTrigger("Show");
    world.Step(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "ScaleUp");
    animator->Play("FadeIn");
    EXPECT_EQ(animator->CurrentStateName(), "FadeIn");
}

}  // namespace
}  // namespace engine
