/*
 * Checks the edge rules and growth of the two box types. Rect is given by its minimum corner and
 * size and leaves out its maximum edges, while Bounds is given by its centre and full size and
 * includes all its faces.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

TEST(RectTest, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    // Spans x from 10 to 40 and y from 20 to 60.
    const Rect rect(10, 20, 30, 40);
    const std::pair<Vector2, bool> cases[] = {
        {{10, 20}, true},  {{25, 40}, true},     {{39.99f, 59.99f}, true}, {{40, 30}, false},
        {{20, 60}, false}, {{9.99f, 30}, false}, {{20, 19.99f}, false},
    };
    for (const auto& [point, inside] : cases) {
        EXPECT_EQ(rect.Contains(point), inside) << point;
    }
    EXPECT_EQ(rect.Center(), Vector2(25, 40));
    EXPECT_EQ(rect.Size(), Vector2(30, 40));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(rect.Overlaps(Rect(2, 2, 1, 1)));
    // Starts at x = 10, where the first rect ends, so they share an edge but no area.
    EXPECT_FALSE(rect.Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_FALSE(rect.Overlaps(Rect(-5, 11, 20, 5)));
}

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
    // A size of 2 around the origin spans -1 to 1. Taking in x = 3 moves only that face, and the
    // centre shifts to (-1 + 3) / 2 = 1.
    Bounds bounds({0, 0, 0}, {2, 2, 2});
    bounds.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(bounds.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(bounds.Max(), Vector3(3, 1, 1));
    EXPECT_EQ(bounds.center, Vector3(1, 0, 0));

    // This box spans y from -6 to -4, so only the lower y face moves.
    bounds.Encapsulate(Bounds({0, -5, 0}, {1, 2, 1}));
    EXPECT_EQ(bounds.Min(), Vector3(-1, -6, -1));
    EXPECT_EQ(bounds.Max(), Vector3(3, 1, 1));

    bounds.Encapsulate(Vector3(0, 0, 0));
    EXPECT_EQ(bounds.Size(), Vector3(4, 7, 2));
    // The amount is added to the whole size, so each face moves out by 1.
    bounds.Expand(2);
    EXPECT_EQ(bounds.Size(), Vector3(6, 9, 4));
}

TEST(BoundsTest, ContainsAndIntersectsIncludeFaces) {
    const Bounds bounds({1, 1, 1}, {2, 2, 2});
    EXPECT_TRUE(bounds.Contains({1, 1, 1}));
    EXPECT_TRUE(bounds.Contains({2, 0, 2}));
    EXPECT_FALSE(bounds.Contains({2.01f, 1, 1}));
    // This box begins at x = 2, exactly on the other's face, and touching counts; the next one
    // begins at 2.5.
    EXPECT_TRUE(bounds.Intersects(Bounds({3, 1, 1}, {2, 2, 2})));
    EXPECT_FALSE(bounds.Intersects(Bounds({3.5f, 1, 1}, {2, 2, 2})));
}

TEST(BoundsTest, ClosestPointAndSqrDistance) {
    const Bounds bounds({0, 0, 0}, {2, 2, 2});
    EXPECT_EQ(bounds.ClosestPoint({0.5f, 0, -0.5f}), Vector3(0.5f, 0, -0.5f));
    EXPECT_EQ(bounds.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    EXPECT_EQ(bounds.SqrDistance({0.5f, 0, 0}), 0.0f);
    // The nearest point is (1, 1, 0), so the gaps are 3 and 4.
    EXPECT_FLOAT_EQ(bounds.SqrDistance({4, 5, 0}), 9.0f + 16.0f);
}

}  // namespace
}  // namespace engine
