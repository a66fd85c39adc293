/*
 * Checks ray queries against a small scene that the fixture builds anew for each test. Most rays
 * start at (0, 1, 0), one unit above the floor's top face, so that left, right and forward each
 * lead to a single object. Results come back through the shared hit, which a test reads after a
 * cast that it asserts has succeeded. No test steps the world, so a query has to reflect the scene
 * just as the last setter left it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/math/MathAssertions.h"
#include "tests/engine/physics/PhysicsFixtures.h"

namespace engine::test {
namespace {

constexpr int kStageLayer = 8;

class Raycasts : public testing::Test {
  protected:
    void SetUp() override {
        // A floor, a wall turned by 45 degrees, a ball on the stage layer and a trigger.
        floor = MakeBox("floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, false);
        wall = MakeBox("wall", {0.0f, 1.0f, 5.0f}, {4.0f, 2.0f, 0.2f}, false);
        wall->GetTransform()->SetEulerAngles({0.0f, 45.0f, 0.0f});
        ball = GameObject::Create("ball");
        ball->GetTransform()->SetPosition({-5.0f, 1.0f, 0.0f});
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
        ball->SetLayer(kStageLayer);
        trigger = MakeBox("trigger", {5.0f, 1.0f, 0.0f}, Vector3::One(), true);
    }

    World world;
    GameObject* floor = nullptr;
    GameObject* wall = nullptr;
    GameObject* ball = nullptr;
    GameObject* trigger = nullptr;
    RaycastHit hit;
};

TEST_F(Raycasts, ReportPointNormalDistanceAndCollider) {
    // The floor is 1 thick and centred at y = -0.5, so its top lies at y = 0, 5 below the origin
    // of the ray.
    ASSERT_TRUE(Physics::Raycast({0.0f, 5.0f, 0.0f}, Vector3::Down(), hit));
    EXPECT_TRUE(VectorNear(hit.point, Vector3::Zero(), 1e-3f));
    EXPECT_TRUE(VectorNear(hit.normal, Vector3::Up(), 1e-3f));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_EQ(hit.collider->GetGameObject(), floor);

    // The ball's surface faces the ray at x = -5 + 0.5 = -4.5, and its normal there points back
    // toward the origin.
    ASSERT_TRUE(Physics::Raycast({0.0f, 1.0f, 0.0f}, Vector3::Left(), hit));
    EXPECT_EQ(hit.collider->GetGameObject(), ball);
    EXPECT_TRUE(VectorNear(hit.point, {-4.5f, 1.0f, 0.0f}, 1e-3f));
    EXPECT_TRUE(VectorNear(hit.normal, Vector3::Right(), 1e-3f));
}

TEST_F(Raycasts, NormalsFollowRotatedColliders) {
    ASSERT_TRUE(Physics::Raycast({0.0f, 1.0f, 0.0f}, Vector3::Forward(), hit));
    EXPECT_EQ(hit.collider->GetGameObject(), wall);
    // The wall's face looks back along its own forward axis, turned by 45 degrees about y.
    EXPECT_TRUE(VectorNear(hit.normal, Vector3(-1.0f, 0.0f, -1.0f).Normalized(), 1e-3f));
    // The ray meets the 0.2 thick wall at 45 degrees, so the half thickness of 0.1 measures 0.1 *
    // sqrt(2) = 0.141 along the ray, which leaves a distance of about 4.859.
    EXPECT_NEAR(hit.distance, 5.0f - 0.1f * std::sqrt(2.0f), 1e-3f);
}

TEST_F(Raycasts, LayerMaskAndDistanceLimitTheHits) {
    const Vector3 origin{0.0f, 1.0f, 0.0f};
    // The mask holds one bit per layer: the first clears only the ball's bit, the second sets
    // nothing else.
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::Left(), hit, 100.0f, ~(1 << kStageLayer)));
    EXPECT_TRUE(Physics::Raycast(origin, Vector3::Left(), hit, 100.0f, 1 << kStageLayer));
    // The surface is 4.5 away, just beyond the limit.
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::Left(), hit, 4.0f));

    ball->SetLayer(2);
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::Left(), hit)) << "the Ignore Raycast layer";
    EXPECT_TRUE(Physics::Raycast(origin, Vector3::Left(), hit, 100.0f, Physics::AllLayers()));
}

TEST_F(Raycasts, TriggersAreHitOnlyWhenAskedFor) {
    const Vector3 origin{0.0f, 1.0f, 0.0f};
    EXPECT_FALSE(Physics::Raycast(origin, Vector3::Right(), hit));
    // The box is 1 wide and centred at x = 5, so its near face is 4.5 away.
    ASSERT_TRUE(Physics::Raycast(origin, Vector3::Right(), hit, 100.0f,
                                 Physics::DefaultRaycastLayers(),
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->GetGameObject(), trigger);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(Raycasts, StartingInsideAColliderDoesNotHitIt) {
    // The ray starts at the floor's centre and leaves through its top, which does not count as a
    // hit; from y = -2 the same ray meets the underside at y = -1.
    EXPECT_FALSE(Physics::Raycast({0.0f, -0.5f, 0.0f}, Vector3::Up(), hit));
    EXPECT_TRUE(Physics::Raycast({0.0f, -2.0f, 0.0f}, Vector3::Up(), hit));
}

TEST_F(Raycasts, SeeTransformsAndCollidersAsTheyAreNow) {
    ball->GetTransform()->SetPosition({-2.0f, 1.0f, 0.0f});
    ASSERT_TRUE(Physics::Raycast({0.0f, 1.0f, 0.0f}, Vector3::Left(), hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

    // With the centre still 2 away, doubling the radius brings the surface from 1.5 to 1.0.
    ball->GetComponent<SphereCollider>()->SetRadius(1.0f);
    ASSERT_TRUE(Physics::Raycast({0.0f, 1.0f, 0.0f}, Vector3::Left(), hit));
    EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);

    ball->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0.0f, 1.0f, 0.0f}, Vector3::Left(), hit));
}

TEST_F(Raycasts, ScaleAndCentreShapeColliders) {
    GameObject* post = GameObject::Create("post");
    post->GetTransform()->SetPosition({0.0f, 0.0f, -5.0f});
    post->GetTransform()->SetLocalScale({2.0f, 1.0f, 2.0f});
    auto* capsule = post->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0.0f, 3.0f, 0.0f});
    capsule->SetHeight(4.0f);

    // Radius 0.5 scaled by 2 across the capsule's axis; the centre sits 3 up.
    ASSERT_TRUE(Physics::Raycast({0.0f, 3.0f, 0.0f}, Vector3::Back(), hit));
    // The scaled radius of 1 puts the near surface at z = -5 + 1 = -4. Along y the scale is 1, so
    // the height stays 4 and the top is 3 + 4 / 2 = 5.
    EXPECT_EQ(hit.collider, capsule);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(capsule->Bounds().Max().y, 5.0f, 1e-4f);
    EXPECT_NEAR(capsule->Bounds().Min().x, -1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
