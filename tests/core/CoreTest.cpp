/*
 * Checks the static helpers of Core: shortened number text, timers and predicate streams on the
 * game clock, animator parameter lookup and the path of a reflected ray. The timing tests
 * subscribe to a stream, step the test world by a fixed quarter second and compare the frames in
 * which values arrived. The other tests call a helper once per case and compare its result, or the
 * stored value it leaves behind.
 */
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Core.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/core/GameTest.h"

namespace game::testing {
namespace {

using GameSystem::Core;

class CoreTest : public GameTest {};

TEST_F(CoreTest, Filter2PowNumberTextShortensOnlyAboveAThousand) {
    // Only values strictly above 1000 are shortened, so 1000 stays whole while 1001 becomes 1k.
    // The division drops the rest: 2500 gives 2k. Negative numbers are left as they are whatever
    // their size, which also avoids negating INT_MIN.
    const struct {
        int num;
        const char* text;
    } cases[] = {{0, "0"},         {999, "999"},          {1000, "1000"},
                 {1001, "1k"},     {2500, "2k"},          {123456, "123k"},
                 {-5000, "-5000"}, {INT_MAX, "2147483k"}, {INT_MIN, "-2147483648"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Core::Filter2PowNumberText(c.num), c.text) << c.num;
    }
}

class CoreTimingTest : public GameTest {
  protected:
    static constexpr float kQuarter = 0.25f;  // exact in binary, so no rounding at the edges

    // The frames (1-based) in which the stream delivered, over the given number of frames.
    std::vector<int> FramesOf(const engine::Observable<std::int64_t>& stream, int frames,
                              std::vector<std::int64_t>* values = nullptr) {
        std::vector<int> delivered;
        // The handler reads this by reference, so the loop's current value is what it records. It
        // is still 0 while subscribing, so a value delivered at once would show up as frame 0.
        int frame = 0;
        auto subscription = stream.Subscribe([&](std::int64_t value) {
            delivered.push_back(frame);
            if (values) {
                values->push_back(value);
            }
        });
        for (frame = 1; frame <= frames; ++frame) {
            world.Step(kQuarter);
        }
        return delivered;
    }
};

TEST_F(CoreTimingTest, TimerEventFiresOnceOnTheScaledGameClock) {
    // A frame advances the game clock by 0.25 times the scale. At scale 0.5 that is 0.125, so 0.5
    // seconds take 4 frames; at 0.25 it is 0.0625, so 1 second takes 16. A delay of zero still
    // waits for the first frame.
    const struct {
        float seconds;
        float timeScale;
        std::vector<int> frames;
    } cases[] = {{0.0f, 1.0f, {1}}, {0.5f, 1.0f, {2}}, {0.5f, 0.5f, {4}}, {1.0f, 0.25f, {16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << "s at scale " << c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        std::vector<std::int64_t> values;
        bool completed = false;
        // A second timer of the same length, there to observe completion. It is subscribed first
        // and advances with the frames that FramesOf steps below.
        auto timer =
            Core::TimerEvent(c.seconds).Subscribe([](std::int64_t) {}, [&] { completed = true; });
        // Stepping 20 frames goes past the longest case of 16, so a timer that fired again soon
        // afterwards would be noticed.
        EXPECT_EQ(FramesOf(Core::TimerEvent(c.seconds), 20, &values), c.frames);
        EXPECT_EQ(values, std::vector<std::int64_t>{0});
        EXPECT_TRUE(completed);
    }
}

TEST_F(CoreTimingTest, TimerEventStopsWithTheGameClock) {
    engine::Time::SetTimeScale(0.0f);
    // Eight frames would be 2 seconds at normal speed, well beyond the delay, so only the stopped
    // clock can hold the timer back.
    EXPECT_TRUE(FramesOf(Core::TimerEvent(0.25f), 8).empty());
}

TEST_F(CoreTimingTest, OnUpdatePredicateEventCountsUpdatesSinceSubscribing) {
    world.Step(kQuarter);  // frames before the subscription do not count
    int frame = 0;
    std::vector<std::int64_t> values;
    // The predicate counts its own calls, so the result also depends on it being asked once per
    // update. The values number the updates from 0, which makes frame 2 deliver 1 and frame 6
    // deliver 5.
    EXPECT_EQ(FramesOf(Core::OnUpdatePredicateEvent([&] { return ++frame % 2 == 0; }), 6, &values),
              (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(values, (std::vector<std::int64_t>{1, 3, 5}));
}

TEST_F(CoreTest, CompleteObMarksTheOnboardingDone) {
    Core::CompleteOb();
    // The default of 0 differs from the expected value, so a key that was never written fails the
    // check.
    EXPECT_EQ(store->GetInt("ObDone", 0), 1);
}

TEST_F(CoreTest, HasParameterMatchesTheExactName) {
    auto controller = std::make_shared<engine::AnimatorController>(engine::AnimatorController{
        .parameters = {{.name = "Trick"},
                       {.name = "MoveIndex", .type = engine::AnimatorParameterType::Int}}});
    auto* animator =
        engine::GameObject::Create("Skater")->AddComponent<engine::Animator>(controller);
    EXPECT_TRUE(Core::HasParameter(animator, "MoveIndex"));
    // Neither a difference in case nor a mere beginning of a name counts as a match, and a null
    // animator simply has no parameters.
    EXPECT_FALSE(Core::HasParameter(animator, "moveindex"));
    EXPECT_FALSE(Core::HasParameter(animator, "Move"));
    EXPECT_FALSE(Core::HasParameter(nullptr, "Trick"));
}

TEST_F(CoreTest, DrawReflectionPatternBouncesOffCollidersWithinItsBudget) {
    using engine::Vector3;
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->GetTransform()->SetPosition(Vector3(5, 0, 0));
    // Centred at x = 5 and 1 thick, the wall has its near face at 4.5, which is where the expected
    // paths turn.
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 10, 10));
    world.Step(kFrame);

    const struct {
        const char* what;
        int reflections;
        float maxDistance;
        std::vector<Vector3> path;
    } cases[] = {
        {"back from the wall until the length runs out",
         3,
         10.0f,
         {Vector3(0, 0, 0), Vector3(4.5f, 0, 0), Vector3(-1, 0, 0)}},
        {"one segment", 1, 10.0f, {Vector3(0, 0, 0), Vector3(4.5f, 0, 0)}},
        {"short of the wall", 3, 2.0f, {Vector3(0, 0, 0), Vector3(2, 0, 0)}},
        {"no length", 3, 0.0f, {Vector3(0, 0, 0)}},
    };
    for (const auto& c : cases) {
        // The direction has length 2 on purpose: distances must not scale with it. With a budget
        // of 10 the path uses 4.5 to reach the wall and the remaining 5.5 to come back, ending at
        // 4.5 - 5.5 = -1.
        const auto path =
            Core::DrawReflectionPattern(Vector3(0, 0, 0), Vector3(2, 0, 0), c.reflections,
                                        c.maxDistance, engine::Physics::AllLayers());
        ASSERT_EQ(path.size(), c.path.size()) << c.what;
        for (std::size_t i = 0; i < path.size(); ++i) {
            EXPECT_LT(Vector3::Distance(path[i], c.path[i]), 1e-4f) << c.what << ", point " << i;
        }
    }
}

}  // namespace
}  // namespace game::testing
