/*
 * Runs the ready-made transform tweens and compares the transform with the requested ends, both in
 * world and in local space. The first test puts the child under a raised and scaled parent, so
 * that the two spaces give different numbers. The punch tests use much shorter frames than the
 * fixture's default and track the extremes, because a coarse step could miss the peak of a swing.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/math/MathAssertions.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine {
namespace {

using test::SameRotation;
using test::VectorNear;

class TransformTweensTest : public test::TweenFixture {
  protected:
    Transform* parent = GameObject::Create("Parent")->GetTransform();
    Transform* transform = GameObject::Create("Child")->GetTransform();
};

TEST_F(TransformTweensTest, MoveRotateAndScaleReachTheirEnds) {
    parent->SetPosition({0, 10, 0});
    parent->SetLocalScale({2, 2, 2});
    transform->SetParent(parent);
    const Quaternion endRotation = Quaternion::Euler(0, 90, 0);

    // The target is a world position, so the parent's offset and scale must not affect where the
    // child ends.
    Tweens::Move(transform, {4, 0, 0}, 1.0f);
    Tweens::Rotate(transform, endRotation, 1.0f);
    Tweens::LocalScale(transform, {3, 3, 3}, 0.5f);
    // The scale tween lasts 0.5 seconds and ends here, while the move and the rotation are
    // halfway.
    Run(0.5f);
    EXPECT_EQ(transform->LocalScale(), Vector3(3, 3, 3));
    // No ease is set, so the default OutQuad applies: 1 - 0.5^2 = 0.75, and 0.75 * 90 = 67.5
    // degrees.
    EXPECT_TRUE(SameRotation(transform->Rotation(), Quaternion::Euler(0, 67.5f, 0), 0.1f));
    Run(0.5f);
    EXPECT_TRUE(VectorNear(transform->Position(), {4, 0, 0}));
    EXPECT_TRUE(SameRotation(transform->Rotation(), endRotation));

    Tweens::MoveLocal(transform, {1, 0, 0}, 1.0f);
    Tweens::Rotate(transform, Vector3(0, 180, 0), 1.0f);
    Run(1.0f);
    // Local (1, 0, 0) is doubled by the parent's scale and raised by its position: (2, 10, 0).
    EXPECT_TRUE(VectorNear(transform->Position(), {2, 10, 0}));
    EXPECT_TRUE(SameRotation(transform->Rotation(), Quaternion::Euler(0, 180, 0)));
}

TEST_F(TransformTweensTest, PunchScaleSwingsOutAndComesBackExactly) {
    const Vector3 start{1.5f, 1.0f, 0.5f};
    transform->SetLocalScale(start);
    int completions = 0;
    Tweens::PunchScale(transform, {0.2f, 0.2f, 0.2f}, 0.2f).OnComplete([&] { ++completions; });
    float largest = 0.0f;
    // 200 frames of 0.001 seconds cover the whole 0.2 second punch.
    for (int frame = 0; frame < 200; ++frame) {
        world.Step(0.001f);
        largest = std::max(largest, transform->LocalScale().x - start.x);
    }
    EXPECT_NEAR(largest, 0.2f, 0.01f);
    // Compared exactly, so repeated punches can't make the scale drift.
    EXPECT_EQ(transform->LocalScale(), start);
    EXPECT_EQ(completions, 1);
}

TEST_F(TransformTweensTest, PunchElasticitySetsTheSwingPastTheStart) {
    transform->SetLocalPosition({0, 0, 3});
    // The last argument limits the swing behind the start: 0.1 of a punch of 2 is at most 0.2,
    // which is the bound checked below.
    Tweens::PunchPosition(transform, {0, 0, 2}, 0.2f, 1, 0.1f);
    float forward = 0.0f;
    float back = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        world.Step(0.002f);
        // Measured from the start at z = 3, so positive is along the punch and negative is behind
        // it.
        const float offset = transform->LocalPosition().z - 3.0f;
        forward = std::max(forward, offset);
        back = std::min(back, offset);
    }
    EXPECT_NEAR(forward, 2.0f, 0.01f);
    EXPECT_LT(back, 0.0f);
    EXPECT_GT(back, -0.2f);
    EXPECT_EQ(transform->LocalPosition(), Vector3(0, 0, 3));
}

}  // namespace
}  // namespace engine
