/*
 * Checks the easing curves through Easing::Evaluate alone, as pure functions of an ease and a time
 * from 0 to 1. One test walks a list of eases and pins both ends, another compares the in, out and
 * in-out members of a family with each other, and the last compares single points with values
 * worked out by hand. The loops trace the numeric value of the ease, so a failure names the curve
 * it came from.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

namespace engine {
namespace {

// The ends test covers just the eases listed here, so a new ease must be added by hand.
constexpr std::array kAllEases = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EasingTest, EveryEaseRunsFromZeroToOneWithoutJumpsAtTheEnds) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The ends are compared exactly, so a tween that finishes lands on its end value without
        // rounding error.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        // The clamped ends must agree with the curve itself just inside them.
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-6f), 0.0f, 0.01f);
        // The tolerance leaves room for steep curves: a circular ease-in is still about 0.0014
        // short of 1 at this point.
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(EasingTest, InIsOutMirroredAndInOutIsPointSymmetric) {
    struct Family {
        Ease in, out, inOut;
    };
    // Linear has no in and out variants and so has no row here.
    const Family families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& [in, out, inOut] : families) {
        SCOPED_TRACE(static_cast<int>(in));
        // Samples run 0.05, 0.15 and so on to 0.95. They step over 0.5, which is why the midpoint
        // has its own check below.
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            EXPECT_NEAR(Easing::Evaluate(in, t), 1.0f - Easing::Evaluate(out, 1.0f - t), 1e-4f);
            EXPECT_NEAR(Easing::Evaluate(inOut, t), 1.0f - Easing::Evaluate(inOut, 1.0f - t),
                        1e-4f);
        }
        EXPECT_NEAR(Easing::Evaluate(inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(EasingTest, CurvesHaveTheirKnownShapes) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Examples: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, InExpo at 0.5 is 2^-5 = 0.03125, and
    // InCirc at 0.5 is 1 - sqrt(0.75) = 0.1339746. InBack is negative because it first pulls back
    // below its start.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::InCirc, 0.5f, 0.13397460f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (const auto& [ease, t, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Easing::Evaluate(ease, t), expected, 1e-5f);
    }
    // Back and elastic curves go past 1 before they settle, so callers must not assume results
    // within 0 to 1.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.15f), 1.0f);
}

}  // namespace
}  // namespace engine
