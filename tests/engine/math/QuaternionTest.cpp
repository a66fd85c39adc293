/*
 * Checks the quaternion conventions that other code relies on: degrees, left-handed turns, Euler
 * order Z then X then Y, and products that apply their right-hand side first. Most tests build an
 * expected rotation with Euler and compare it through SameRotation, because a quaternion and its
 * negation stand for the same turn. Others rotate a known vector and compare where it lands, which
 * also catches errors that would cancel out when Euler is used on both sides.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

using test::SameRotation;
using test::VectorNear;

// Holds the degrees given to Euler and the degrees EulerAngles should return. They differ when an
// input lies outside 0 to 360 or when its pitch passes a pole.
struct EulerCase {
    Vector3 input;
    Vector3 readBack;
};

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    // Whole turns are dropped and negatives wrapped: -90 reads back as 270, 370 as 10 and -720 as
    // 0.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, 0, -45}, {0, 0, 315}},
        {{30, 45, 60}, {30, 45, 60}},
        {{10, 370, -720}, {10, 10, 0}},
        {{-60, 200, 300}, {300, 200, 300}},
        {{89, 10, 20}, {89, 10, 20}},
        {{270, 0, 0}, {270, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},
        // Pitch past the pole is read back as the equivalent turn with yaw and roll flipped.
        {{120, 0, 0}, {60, 180, 180}},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler" << c.input);
        const Quaternion rotation = Quaternion::Euler(c.input);
        const Vector3 angles = rotation.EulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
            // Float noise may put a zero angle just below 360, so compare around the circle.
            EXPECT_NEAR(Mathf::DeltaAngle(angles[axis], c.readBack[axis]), 0.0f, 1e-2f)
                << "axis " << axis << " read " << angles;
        }
        // The angles read back must also rebuild the same rotation, which checks the three axes
        // together.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), rotation));
    }
}

// At a pitch of 90 or -90, yaw and roll turn about the same line, so many angle triples describe
// one rotation. The test therefore compares the rebuilt rotation and not the angles.
TEST(QuaternionTest, GimbalLockReadBackIsTheSameRotation) {
    for (const Vector3 input : {Vector3(90, 0, 30), Vector3(-90, 40, 25), Vector3(90, 200, 100)}) {
        const Quaternion rotation = Quaternion::Euler(input);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(rotation.EulerAngles()), rotation)) << input;
    }
}

struct RotateCase {
    Vector3 euler;
    Vector3 vector;
    Vector3 expected;
};

TEST(QuaternionTest, EulerAppliesZThenXThenYLeftHanded) {
    // In {90, 0, 90}, roll comes first and takes right to up, then pitch takes up to forward. In
    // {90, 90, 0}, pitch takes up to forward, then yaw takes forward to right.
    const RotateCase cases[] = {
        // Yaw 90 turns forward toward +x (right); pitch 90 tips it down; roll 90 lifts right up.
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        // Order: with Y or X applied before Z these would come out differently.
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        {{90, 90, 0}, Vector3::Up(), Vector3::Right()},
        {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    for (const RotateCase& c : cases) {
        EXPECT_TRUE(VectorNear(Quaternion::Euler(c.euler) * c.vector, c.expected))
            << "Euler" << c.euler << " * " << c.vector;
    }
    // The rightmost factor acts first, so this product rolls by 40, pitches by 20 and then yaws by
    // 30, matching Euler(20, 30, 40).
    EXPECT_TRUE(SameRotation(Quaternion::Euler(20, 30, 40),
                             Quaternion::AngleAxis(30, Vector3::Up()) *
                                 Quaternion::AngleAxis(20, Vector3::Right()) *
                                 Quaternion::AngleAxis(40, Vector3::Forward())));
}

TEST(QuaternionTest, AngleAxis) {
    EXPECT_TRUE(
        SameRotation(Quaternion::AngleAxis(90, Vector3::Up()), Quaternion::Euler(0, 90, 0)));
    // The axis need not be unit length; a zero axis means no rotation.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, {0, 0, 5}), Quaternion::Euler(0, 0, 45)));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(30, {1, 1, 0})),
                30.0f, 1e-3f);
    // A turn of -300 ends where +60 does, and Angle reports the shorter way.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(-300, {1, 1, 0})),
                60.0f, 1e-3f);
}

TEST(QuaternionTest, InverseUndoesRotation) {
    const Quaternion rotation = Quaternion::Euler(12, 250, -70);
    const Vector3 point(3, -1, 2);
    EXPECT_TRUE(VectorNear(Quaternion::Inverse(rotation) * (rotation * point), point));
    EXPECT_TRUE(SameRotation(rotation * Quaternion::Inverse(rotation), Quaternion::Identity()));
}

TEST(QuaternionTest, LookRotationRoundTrip) {
    // A zero direction gives nothing to face, so the result is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity()));
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));

    for (const Vector3 euler :
         {Vector3(0, 0, 0), Vector3(30, 45, 60), Vector3(-80, 190, 10), Vector3(10, 300, 170)}) {
        const Quaternion rotation = Quaternion::Euler(euler);
        const Vector3 forward = rotation * Vector3::Forward();
        const Vector3 up = rotation * Vector3::Up();
        // Scaling forward by 3 shows that only its direction counts. With the matching up vector
        // the full rotation is recovered, roll included.
        EXPECT_TRUE(SameRotation(Quaternion::LookRotation(forward * 3.0f, up), rotation)) << euler;
    }

    // An up that is not perpendicular only picks the roll; forward is exact.
    const Vector3 forward(1, 1, 0);
    const Quaternion look = Quaternion::LookRotation(forward, Vector3::Up());
    EXPECT_TRUE(VectorNear(look * Vector3::Forward(), forward.Normalized()));
    EXPECT_GT(Vector3::Dot(look * Vector3::Up(), Vector3::Up()), 0.0f);
    // A level right vector means the look rotation adds no roll, while the check before it rules
    // out the upside-down solution.
    EXPECT_NEAR(Vector3::Dot(look * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f);

    // Forward parallel to up still faces forward.
    EXPECT_TRUE(
        VectorNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(QuaternionTest, FromToRotationMapsFromOntoTo) {
    // The scaled pair shows that length is ignored. The opposite pairs have no single turning
    // axis, so the test accepts any rotation that maps one direction onto the other.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::Forward(), Vector3::Right()}, {{1, 2, 3}, {-2, 0.5f, 1}},
        {Vector3::Up(), Vector3::Up() * 4.0f},  {Vector3::Forward(), Vector3::Back()},
        {Vector3::Right(), Vector3::Left()},
    };
    for (const auto& [from, to] : cases) {
        const Quaternion rotation = Quaternion::FromToRotation(from, to);
        EXPECT_TRUE(VectorNear(rotation * from.Normalized(), to.Normalized())) << from << to;
    }
}

TEST(QuaternionTest, SlerpAndLerpEndpointsAndMidpoint) {
    const Quaternion a = Quaternion::Euler(0, 0, 0);
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // The same rotation with the opposite sign: interpolation must still take the short way.
    const Quaternion bFlipped(-b.x, -b.y, -b.z, -b.w);
    for (const Quaternion target : {b, bFlipped}) {
        // Both functions share one signature, so one loop covers them. By symmetry their midpoints
        // agree, and factors of 7 and -1 must clamp to the end points.
        for (auto interpolate : {&Quaternion::Slerp, &Quaternion::Lerp}) {
            EXPECT_TRUE(SameRotation(interpolate(a, target, 0.0f), a));
            EXPECT_TRUE(SameRotation(interpolate(a, target, 1.0f), b));
            EXPECT_TRUE(SameRotation(interpolate(a, target, 0.5f), Quaternion::Euler(0, 45, 0)));
            EXPECT_TRUE(SameRotation(interpolate(a, target, 7.0f), b));
            EXPECT_TRUE(SameRotation(interpolate(a, target, -1.0f), a));
        }
    }
    // Away from the midpoint the two differ: Slerp turns at an even rate and gives 22.5 degrees,
    // where a normalised linear blend would give about 21.6.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Without clamping, a factor of 2 carries the 90 degree turn on to 180.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheDelta) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
    // The step of 500 exceeds the 90 degrees left, so it stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 500), to));
}

TEST(QuaternionTest, EqualityIsApproximate) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // A difference of 0.0001 degrees is within the tolerance of ==, but one whole degree is not.
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.0001f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
}

}  // namespace
}  // namespace engine
