/*
 * Checks the ranges and repeatability of the two random sources. Random is static and draws from
 * the current world of the calling thread, so its tests need a live World and reseed with
 * InitState before they compare sequences. SystemRandom carries its state in the object, so two
 * instances with the same seed can be compared draw by draw.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "engine/loop/World.h"
#include "engine/math/SystemRandom.h"

namespace engine {
namespace {

// Reseeds the current world and returns 2 * count values, alternating the float and int overloads
// so that both are covered by one comparison. The ints stay below 1000, so the cast to float is
// exact.
std::vector<float> DrawSequence(std::uint32_t seed, int count) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::Range(-100.0f, 100.0f));
        values.push_back(static_cast<float>(Random::Range(0, 1000)));
    }
    return values;
}

// Random draws from the current world's sequence.
class RandomTest : public ::testing::Test {
  protected:
    // Gives each test a fresh current world, which must exist before the first draw.
    World world;
};

TEST_F(RandomTest, IntRangeExcludesMaxAndCoversTheRange) {
    Random::InitState(7);
    for (const auto& [min, max] : {std::pair{0, 1}, {0, 2}, {-3, 3}, {10, 17}}) {
        std::set<int> seen;
        // The widest range holds 7 values, so 2000 draws are ample to hit each one, and the fixed
        // seed makes the outcome repeatable.
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(min, max);
            ASSERT_GE(value, min);
            ASSERT_LT(value, max);
            seen.insert(value);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), max - min) << "[" << min << ", " << max << ")";
    }
    // An empty or reversed int range returns its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST_F(RandomTest, FloatRangeStaysInsideInclusiveBounds) {
    Random::InitState(11);
    // The last pair is reversed, which the float overload accepts, so the bounds below are sorted
    // before comparing.
    for (const auto& [min, max] :
         {std::pair{0.0f, 1.0f}, {-2.5f, 0.1f}, {0.1f, 0.3f}, {5.0f, 1.0f}}) {
        for (int i = 0; i < 2000; ++i) {
            const float value = Random::Range(min, max);
            ASSERT_GE(value, std::min(min, max));
            ASSERT_LE(value, std::max(min, max));
        }
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
    for (int i = 0; i < 2000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

TEST_F(RandomTest, SameSeedGivesSameSequence) {
    const std::vector<float> first = DrawSequence(1234, 100);
    EXPECT_EQ(DrawSequence(1234, 100), first);
    EXPECT_NE(DrawSequence(1235, 100), first);
}

TEST_F(RandomTest, EachWorldHasItsOwnSequence) {
    const std::vector<float> expected = DrawSequence(99, 500);

    // This world is part-way through its own sequence while the others run.
    Random::InitState(5);
    const float beforeOthers = Random::Value();
    std::vector<float> seenA, seenB, seenNested;
    // Both threads use the same seed at the same time. If they shared one sequence, each would
    // take draws from the other and neither would match expected.
    std::thread a([&] {
        World own;
        seenA = DrawSequence(99, 500);
    });
    std::thread b([&] {
        World own;
        seenB = DrawSequence(99, 500);
    });
    a.join();
    b.join();
    {
        World nested;  // current on this thread while it lives
        seenNested = DrawSequence(99, 500);
    }
    // This must be the second value after seed 5, which also shows that this world is current
    // again once the nested one is gone.
    const float afterOthers = Random::Value();

    EXPECT_EQ(seenA, expected);
    EXPECT_EQ(seenB, expected);
    EXPECT_EQ(seenNested, expected);
    // Replays seed 5 without interruption to get the two values that the draws around the other
    // worlds should have produced.
    Random::InitState(5);
    EXPECT_EQ(Random::Value(), beforeOthers);
    EXPECT_EQ(Random::Value(), afterOthers);
}

TEST_F(RandomTest, GeometricDraws) {
    Random::InitState(3);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(Random::InsideUnitSphere().Magnitude(), 1.0f);
        ASSERT_LE(Random::InsideUnitCircle().Magnitude(), 1.0f);
        ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        const Quaternion rotation = Random::Rotation();
        // The dot product of a quaternion with itself is its squared length, so this checks for
        // unit length.
        ASSERT_NEAR(Quaternion::Dot(rotation, rotation), 1.0f, 1e-5f);
    }
}

TEST(SystemRandomTest, SeededSequenceRepeatsAndStaysInRange) {
    SystemRandom first(42);
    SystemRandom second(42);
    for (int i = 0; i < 500; ++i) {
        const int value = first.Next(-4, 4);
        // Each draw advances the state, so both generators must make the same calls in the same
        // order to stay in step.
        ASSERT_EQ(value, second.Next(-4, 4));
        ASSERT_GE(value, -4);
        ASSERT_LT(value, 4);
        const double unit = first.NextDouble();
        ASSERT_EQ(unit, second.NextDouble());
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    EXPECT_EQ(first.Next(0), 0);
    // With no seed given the value cannot be predicted, so only its range is checked.
    SystemRandom clockSeeded;
    const int value = clockSeeded.Next(10);
    EXPECT_GE(value, 0);
    EXPECT_LT(value, 10);
}

}  // namespace
}  // namespace engine
