/*
 * Checks how the follow camera moves and turns relative to an anchor, one fixed frame at a time,
 * and how SimpleFollow reacts to move events. The fixture writes a small rig to a content folder,
 * instantiates it and places the anchor, then each test picks a mode and steps the world. Expected
 * positions are worked out from Goal, so they follow the anchor when it moves.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/RegisterGame.h"
#include "gameplay/CameraManager.h"
#include "gameplay/Partner.h"
#include "gameplay/Player.h"
#include "gameplay/SimpleFollow.h"
#include "tests/core/GameTest.h"
#include "tests/engine/assets/ContentFolder.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kTolerance = 1e-4f;

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
    if (Vector3::Distance(actual, expected) < tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// A camera rig authored as the game scene authors it, following a target anchor.
class CameraTest : public GameTest {
  protected:
    CameraTest() {
        RegisterGame(world);
        // The game's types are registered and the file is written before the rig is instantiated,
        // which needs both.
        content.Write("Resources/Rig.json", R"({"root": {"name": "Camera",
            "transform": {"position": [0, 10, -20]},
            "components": [
                {"type": "Camera", "fields": {"fieldOfView": 50}},
                {"type": "CameraManager", "fields": {"offset": [0, 2, -5], "minFov": 40,
                                                     "maxFov": 52, "fovDistanceMult": 0.5}}]}})");
        rig = engine::Instantiate(engine::Resources::Load<engine::Template>("Rig"))
                  ->GetComponent<CameraManager>();
        anchor = engine::GameObject::Create("Anchor")->GetTransform();
        anchor->SetPosition({3, 1, 40});
        anchor->SetRotation(Quaternion::Euler(0, 30, 0));
        // One frame passes before a target is set, so the tests start from a rig that has already
        // been stepped.
        world.Step(kFrame);
    }

    // The offset turns with the anchor and must match the one in the rig's JSON. For an unrotated
    // anchor at (3, 1, 40) the goal would be (3, 3, 35).
    Vector3 Goal() const { return anchor->Position() + anchor->Rotation() * Vector3(0, 2, -5); }
    engine::Transform* Camera() const { return rig->GetTransform(); }

    engine::test::ContentFolder content;
    CameraManager* rig = nullptr;
    engine::Transform* anchor = nullptr;
};

TEST_F(CameraTest, WithoutSmoothingTheCameraSitsOnTheAnchorEveryFrame) {
    rig->SetUsePosLerp(false);
    rig->SetUseRotLerp(false);
    rig->SetTarget(anchor);
    for (int frame = 0; frame < 5; ++frame) {
        anchor->Translate({0, 0, 0.5f});
        anchor->Rotate({0, 2, 0});
        world.Step(kFrame);
        EXPECT_TRUE(Near(Camera()->Position(), Goal()));
        EXPECT_EQ(Camera()->Rotation(), anchor->Rotation());
    }
    // The goal lies about 5.4 units from the anchor, the length of (0, 2, -5), even when the
    // camera is exactly on it.
    EXPECT_FALSE(rig->IsOnTarget()) << "the offset keeps it off the anchor itself";
}

TEST_F(CameraTest, PositionSmoothingClosesTwoSixtiethsOfTheDistancePerFrame) {
    rig->SetTarget(anchor);
    for (int frame = 0; frame < 3; ++frame) {
        // Read again each frame because the step is a share of the distance still left: from 30
        // units away the camera moves 1, then 2/60 of the remaining 29.
        const Vector3 before = Camera()->Position();
        world.Step(kFrame);
        EXPECT_TRUE(Near(Camera()->Position(), before + (Goal() - before) * (2.0f / 60.0f)));
    }
}

TEST_F(CameraTest, ATimedTransitionReachesTheMovingGoalInItsPeriod) {
    const Vector3 start = Camera()->Position();
    rig->SetTarget(anchor, 1.0f);
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(kFrame);
    }
    // The first frame after SetTarget adds no movement, so 30 frames give a progress of 29/60.
    EXPECT_TRUE(Near(Camera()->Position(), Vector3::Lerp(start, Goal(), 29.0f / 60.0f), 1e-3f))
        << "a straight interpolation from the recorded start";
    for (int frame = 30; frame < 53; ++frame) {
        world.Step(kFrame);
    }
    // After 53 frames, about 0.883 s, the flag is still off; the 54th brings 0.9 s and turns it
    // on, before the camera has arrived.
    EXPECT_FALSE(rig->IsLerpDone());
    world.Step(kFrame);
    EXPECT_TRUE(rig->IsLerpDone()) << "0.9 s into the second";
    // Seven more frames make 61, which is a progress of 60/60. The anchor moves during them to
    // show that the end point is read afresh while the start stays fixed.
    for (int frame = 54; frame < 61; ++frame) {
        anchor->Translate({0, 0, 1});
        world.Step(kFrame);
    }
    EXPECT_TRUE(Near(Camera()->Position(), Goal())) << "on the goal once the second has passed";
}

TEST_F(CameraTest, LookAtModeTurnsWithoutMovingAndCreepsTheFieldOfViewWithinItsBounds) {
    rig->SetLookAtMode(true);
    rig->SetDynamicFov(true);
    rig->SetTarget(anchor);
    const Vector3 where = Camera()->Position();
    const Quaternion facing = Camera()->Rotation();
    float fov = rig->Cam()->FieldOfView();
    for (int frame = 0; frame < 500; ++frame) {
        world.Step(kFrame);
        const float next = rig->Cam()->FieldOfView();
        // A step may go either way. One that ends on a bound can be shorter than 0.01, or zero, so
        // landing on 40 or 52 is accepted too. Rising from 50, the upper bound is reached after
        // about 200 of the 500 frames.
        EXPECT_TRUE(std::fabs(std::fabs(next - fov) - 0.01f) < 1e-4f || next == 40.0f ||
                    next == 52.0f)
            << "a step of 0.01 degrees per frame, held by the bounds: " << fov << " -> " << next;
        EXPECT_GE(next, 40.0f);
        EXPECT_LE(next, 52.0f);
        fov = next;
    }
    EXPECT_EQ(Camera()->Position(), where);
    EXPECT_FALSE(Camera()->Rotation() == facing) << "it turned towards the anchor";
    const Vector3 towards = (anchor->Position() - where).Normalized();
    // A dot product above 0.99 means the view is within about 8 degrees of the anchor's direction.
    EXPECT_GT(Vector3::Dot(Camera()->Forward(), towards), 0.99f);
}

TEST_F(CameraTest, WithoutATargetNothingMovesAndTheFlagsKeepTheirValues) {
    rig->SetUsePosLerp(false);
    rig->SetTarget(anchor);
    world.Step(kFrame);
    const float distance = rig->DistanceFromTarget();
    rig->SetTarget(nullptr);
    const Vector3 where = Camera()->Position();
    // Moving the anchor after the target is cleared would change a distance that was still being
    // measured, so an equal value shows that the last one was kept.
    anchor->Translate({5, 0, 0});
    world.Step(kFrame);
    EXPECT_EQ(Camera()->Position(), where);
    EXPECT_EQ(rig->DistanceFromTarget(), distance);
}

TEST_F(CameraTest, AShakeComesBackToWhereItStarted) {
    const Vector3 rest = Camera()->LocalPosition();
    rig->Shake(0.3f, 0.5f);
    world.Step(kFrame);
    EXPECT_NE(Camera()->LocalPosition(), rest);
    EXPECT_LE(Vector3::Distance(Camera()->LocalPosition(), rest), 0.5f);
    // With the first one this makes 21 frames, or 0.35 s, past the 0.3 passed to Shake. The
    // comparison after it is exact, so the shake may leave no drift.
    for (int frame = 0; frame < 20; ++frame) {
        world.Step(kFrame);
    }
    EXPECT_EQ(Camera()->LocalPosition(), rest);
}

TEST_F(CameraTest, SimpleFollowCentresOnlyForThePlayersMoves) {
    engine::GameObject* follower = engine::GameObject::Create("Follower");
    auto* follow = follower->AddComponent<SimpleFollow>();
    auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
    auto* partner = engine::GameObject::Create("Partner")->AddComponent<Partner>();
    world.Step(kFrame);

    // The partner's events are sent once while the flag is off and once while it is on, so that
    // neither its start nor its end can change the flag unnoticed.
    GameEvents::Publish(GameEvents::MoveStarted{partner, 0});
    EXPECT_FALSE(follow->SpinMove());
    GameEvents::Publish(GameEvents::MoveStarted{player, 0});
    EXPECT_TRUE(follow->SpinMove());
    GameEvents::Publish(GameEvents::MoveEnded{partner, 0});
    EXPECT_TRUE(follow->SpinMove());
    GameEvents::Publish(GameEvents::MoveEnded{player, 0});
    EXPECT_FALSE(follow->SpinMove());

    follow->JumpMoveMade();
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(kFrame);
    }
    // The tolerance is a little more than one frame's share of the rise, 1/30 or about 0.033, so
    // being a frame short of the top still passes.
    EXPECT_NEAR(follow->RiseValue(), 1.0f, 0.04f) << "up by jumpOffset in half a second";
    // Two frames more than the rise took, which leaves room to land on exactly zero.
    for (int frame = 0; frame < 32; ++frame) {
        world.Step(kFrame);
    }
    EXPECT_EQ(follow->RiseValue(), 0.0f) << "and down again";
}

}  // namespace
}  // namespace game::testing
