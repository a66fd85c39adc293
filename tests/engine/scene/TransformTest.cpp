/*
 * Tests for the Transform hierarchy: how local and world poses convert into each other, what
 * reparenting keeps, and how relatives are found. The fixture supplies two unparented transforms,
 * and each test links and poses them itself. Expected values are worked out by hand from
 * right-angle turns, so an error in the order of scale, rotation and translation shows up as a
 * wrong axis or sign.
 */
#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/scene/Objects.h"

namespace engine {
namespace {

// Compares axis by axis with a small tolerance, since rotations leave rounding errors that exact
// equality would reject.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The world is declared before the transforms because members are initialized in order, and the
// objects need a current world when they are created. GoogleTest builds a new fixture for each
// test.
class TransformTest : public ::testing::Test {
  protected:
    World world;
    Transform* parent = GameObject::Create("parent")->GetTransform();
    Transform* child = GameObject::Create("child")->GetTransform();
};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    // Passing false keeps the child's local values instead of its world pose.
    child->SetParent(parent, false);
    child->SetLocalPosition({0, 0, 1});

    // Yaw 90 turns the parent's forward onto +x; the scale doubles the offset.
    ExpectNear(child->Position(), {12, 0, 0});
    ExpectNear(child->Forward(), {1, 0, 0});
    // The way back: (12, 0, 0) less the parent's position is 2 along x, which turns back to 2
    // along z and is halved by the scale.
    ExpectNear(parent->InverseTransformPoint(child->Position()), {0, 0, 1});
    ExpectNear(child->LossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, PointsMapBothWaysAfterAParentMovesAndThroughAFlatAxis) {
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 1, 3});
    const Vector3 local{0.5f, -1.0f, 2.0f};
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(local)), local);

    // Both directions were read above; a move of the parent must reach them.
    parent->SetPosition({0, 5, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    // The child's offset (1, 0, 0) is scaled to (2, 0, 0), turned by the yaw onto (0, 0, -2), then
    // moved up by 5.
    ExpectNear(child->TransformPoint({0, 0, 0}), {0, 5, -2});
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(local)), local);
    ExpectNear(child->InverseTransformVector(child->TransformVector(local)), local);

    // A flat axis has no inverse: the point maps back with that coordinate at zero.
    parent->SetLocalScale({2, 0, 3});
    // The child is rolled by 90 degrees, so its x axis lies along the parent's y. Flattening the
    // parent's y therefore loses the child's x, not its y.
    const Vector3 back = child->InverseTransformPoint(child->TransformPoint(local));
    ExpectNear(back, {0.0f, local.y, local.z});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseUnlessAskedNotTo) {
    parent->SetPosition({5, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 180, 0));
    child->SetPosition({1, 2, 3});
    child->SetParent(parent);
    ExpectNear(child->Position(), {1, 2, 3});
    // World (1, 2, 3) less (5, 0, 0) is (-4, 2, 3), and the half turn flips x and z.
    ExpectNear(child->LocalPosition(), {4, 2, -3});

    auto* other = GameObject::Create("other")->GetTransform();
    other->SetLocalPosition({1, 2, 3});
    other->SetParent(parent, false);
    ExpectNear(other->LocalPosition(), {1, 2, 3});
}

TEST_F(TransformTest, TranslateMovesInOwnFrameByDefault) {
    child->SetRotation(Quaternion::Euler(0, 90, 0));
    child->Translate({0, 0, 2});
    ExpectNear(child->Position(), {2, 0, 0});
    // The child still faces +x, so only Space::World can make this step go along z.
    child->Translate({0, 0, 1}, Space::World);
    ExpectNear(child->Position(), {2, 0, 1});
}

TEST_F(TransformTest, HierarchyQueriesAndCycleRefusal) {
    child->SetParent(parent);
    auto* grandchild = GameObject::Create("grandchild")->GetTransform();
    grandchild->SetParent(child);

    EXPECT_EQ(parent->Find("child/grandchild"), grandchild);
    // A bare name is looked up among direct children only; deeper ones need the full path.
    EXPECT_EQ(parent->Find("grandchild"), nullptr);
    EXPECT_TRUE(grandchild->IsChildOf(parent));
    EXPECT_EQ(grandchild->Root(), parent);

    parent->SetParent(grandchild);  // would make a cycle: refused
    EXPECT_EQ(parent->Parent(), nullptr);
}

}  // namespace
}  // namespace engine
