/*
 * Checks Vector2 and Vector3 on normal input and on the degenerate cases where a naive formula
 * would divide by zero. Exact comparison is used where the result should be a given value or
 * simple arithmetic, and a tolerance where lengths or angles are computed.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

using test::VectorNear;

TEST(VectorTest, NormalizedKeepsDirectionAndZeroStaysZero) {
    EXPECT_TRUE(VectorNear(Vector3(0, 3, 4).Normalized(), {0, 0.6f, 0.8f}));
    // A zero vector has no direction, so it stays zero instead of turning into NaN.
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    Vector2 v(3, 4);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.Magnitude(), 1.0f);
}

TEST(VectorTest, CrossAndSignedAngleFollowLeftHandedAxes) {
    // Up cross forward gives right; swapping the operands would flip the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    // Turning from forward to right about up is positive, like a positive yaw.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f,
                1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f,
                1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f, 1e-4f);
    // An angle to a zero vector is undefined and is reported as 0.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), {1, 1}), 45.0f, 1e-4f);
}

TEST(VectorTest, MoveTowardsAndClampMagnitudeDoNotOvershoot) {
    EXPECT_TRUE(VectorNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
    // The target is about 1.41 away, less than the step of 5, so the result lands exactly on it.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 1, 0}, 5), Vector3(1, 1, 0));
    // Already at the target, where the distance to divide by is zero.
    EXPECT_EQ(Vector2::MoveTowards({2, 2}, {2, 2}, 1), Vector2(2, 2));
    EXPECT_TRUE(VectorNear(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
    // A vector shorter than the limit is left as it is, not stretched to it.
    EXPECT_EQ(Vector2::ClampMagnitude({0.5f, 0}, 2), Vector2(0.5f, 0));
}

TEST(VectorTest, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a(0, 0, 0), b(2, 4, 6);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(4, 8, 12));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 2}, -1.0f), Vector2(0, 0));
}

TEST(VectorTest, ProjectionAndReflection) {
    const Vector3 v(3, 4, 5);
    // The axis need not be unit length: the dot product 8 over the squared length 4 gives 2, times
    // (0, 2, 0) is (0, 4, 0).
    EXPECT_TRUE(VectorNear(Vector3::Project(v, {0, 2, 0}), {0, 4, 0}));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_TRUE(VectorNear(Vector3::ProjectOnPlane(v, Vector3::Up()), {3, 0, 5}));
    // The part along the normal is reversed: y goes from -1 to -1 + 2 = 1, and x is kept.
    EXPECT_TRUE(VectorNear(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
    // Min and Max choose per component, so the result can mix both inputs.
    EXPECT_EQ(Vector3::Min({1, 5, -2}, {3, 0, -1}), Vector3(1, 0, -2));
    EXPECT_EQ(Vector3::Max({1, 5, -2}, {3, 0, -1}), Vector3(3, 5, -1));
}

}  // namespace
}  // namespace engine
