/*
 * Checks the vector helpers with small values whose results can be worked out by hand. Component
 * changes, conversions and distances are compared directly, while results that pass through
 * trigonometry or normalising go through a helper with a tolerance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "library/Vector.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using VarnLibrary::Vector;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Each input component has its own value, so a helper that writes or reads the wrong axis gives a
// different result. The squared distance is 1 + 4 + 9 = 14.
TEST(Vector, ComponentHelpersTouchOnlyTheirComponent) {
    const Vector3 v{1.0f, 2.0f, 3.0f};
    const struct {
        Vector3 actual;
        Vector3 expected;
    } cases[] = {
        {Vector::AddToX(v, 2.0f), {3.0f, 2.0f, 3.0f}},
        {Vector::AddToZ(v, 2.0f), {1.0f, 2.0f, 5.0f}},
        {Vector::SubFromY(v, 0.5f), {1.0f, 1.5f, 3.0f}},
        {Vector::ScaleZ(v, 2.0f), {1.0f, 2.0f, 6.0f}},
        {Vector::WithY(v, -4.0f), {1.0f, -4.0f, 3.0f}},
        {Vector::ToVector3XZ({1.0f, 2.0f}), {1.0f, 0.0f, 2.0f}},
        {Vector::ToVector3YZ({1.0f, 2.0f}), {0.0f, 1.0f, 2.0f}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_EQ(Vector::WithX(Vector2{1.0f, 2.0f}, 7.0f), (Vector2{7.0f, 2.0f}));
    EXPECT_EQ(Vector::ToVector2YZ(v), (Vector2{2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(Vector::DistSqr(v, Vector3::Zero()), 14.0f);
    EXPECT_FLOAT_EQ(Vector::DistanceTo(Vector2{0.0f, 0.0f}, Vector2{3.0f, 4.0f}), 5.0f);
}

TEST(Vector, DirectionToIsUnitAndZeroForTheSamePoint) {
    ExpectNear(Vector::DirectionTo(Vector3{1.0f, 1.0f, 1.0f}, Vector3{1.0f, 1.0f, 5.0f}),
               Vector3::Forward());
    // Equal points have no direction, and dividing by their zero distance would give NaN; the
    // result must be the zero vector.
    EXPECT_EQ(Vector::DirectionTo(Vector3{2.0f, 0.0f, 0.0f}, Vector3{2.0f, 0.0f, 0.0f}),
              Vector3::Zero());
}

// Points lie at (sin a, 0, cos a) times the radius, with a growing by 360 / count. Four points
// step by 90 degrees, from forward to right, back and left.
TEST(Vector, CirclePointsStartForwardAndTurnRight) {
    const std::vector<Vector3> points = Vector::CirclePointsList(4, 1.0f, 0.0f);
    const std::vector<Vector3> expected{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        ExpectNear(points[i], expected[i]);
    }

    // Two points from a start angle of 90 degrees lie at 90 and 270, which is plus and minus the
    // radius of 2 along x.
    const std::vector<Vector3> offset = Vector::CirclePointsArray(2, 2.0f, 90.0f);
    ASSERT_EQ(offset.size(), 2u);
    ExpectNear(offset[0], {2.0f, 0.0f, 0.0f});
    ExpectNear(offset[1], {-2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Vector::CirclePointsList(0, 1.0f, 0.0f).empty());
}

}  // namespace
