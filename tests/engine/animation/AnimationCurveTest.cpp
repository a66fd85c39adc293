/*
 * Checks that a curve holds its end values outside its keys, follows the key tangents between
 * them, and handles unsorted, single or missing keys.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurve, HoldsItsEndsAndFollowsTheTangentsBetween) {
    // Rises by 1 over 2 units of time, so at 0.5 it has reached 0.25.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 0.75f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 1.0f);

    // Flat tangents ease in and out: symmetric about the middle, slow at the ends.
    const AnimationCurve ease({{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f) << "keys are sorted by time";
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_NEAR(ease.Evaluate(0.1f) + ease.Evaluate(0.9f), 1.0f, 1e-6f);

    // No keys gives 0, and a lone key gives its value even far from its time.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.0f, 0.7f}}).Evaluate(5.0f), 0.7f);
}

}  // namespace
}  // namespace engine
