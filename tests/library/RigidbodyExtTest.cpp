/*
 * Checks a launch that sends a rigid body along an arc so that it reaches a target after a given
 * period. The fixture makes the body kinematic, with drag and without gravity, so each setting the
 * launch has to change starts out wrong for a free flight. One test compares the starting velocity
 * with the formula, one steps the world to see where the body ends up, and one passes periods that
 * must be refused.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "library/RigidbodyExt.h"

namespace {

using engine::Vector3;
using VarnLibrary::RigidbodyExt;

class RigidbodyExtTest : public ::testing::Test {
  protected:
    RigidbodyExtTest() {
        auto* ball = engine::GameObject::Create("Ball");
        ball->GetTransform()->SetPosition(start);
        ball->AddComponent<engine::SphereCollider>();
        body = ball->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetDrag(2.0f);
        body->SetUseGravity(false);
    }

    void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }

    engine::World world;
    const Vector3 start{1.0f, 0.0f, 3.0f};
    engine::Rigidbody* body = nullptr;
};

TEST_F(RigidbodyExtTest, LaunchVelocityCoversTheDistanceAgainstGravity) {
    engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    RigidbodyExt::ImpulseToLandOn(body, start + Vector3(0.0f, 0.0f, 2.0f), 1.0f);

    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(body->Drag(), 0.0f);
    EXPECT_TRUE(body->UseGravity());
    // Upward speed is height / period + gravity * period / 2, here 0 / 1 + 9.81 * 1 / 2 = 4.905,
    // and forward speed is 2 / 1 = 2.
    ExpectNear(body->Velocity(), {0.0f, 9.81f / 2.0f, 2.0f}, 1e-5f);
}

TEST_F(RigidbodyExtTest, BodyLandsOnTheTargetAfterThePeriod) {
    const Vector3 target = start + Vector3(2.0f, 1.0f, 4.0f);
    RigidbodyExt::ImpulseToLandOn(body, target, 1.0f);
    const float frame = engine::Time::FixedDeltaTime();
    // The 50 steps have to add up to the period of 1 s, which means a fixed step of 0.02 s. With
    // another step length the count must change too.
    for (int step = 0; step < 50; ++step) {
        world.Step(frame);
    }
    // Stepped integration lands within a step's worth of gravity of the exact arc.
    ExpectNear(body->Position(), target, 0.15f);
}

TEST_F(RigidbodyExtTest, PeriodThatIsNotPositiveIsRefused) {
    // Both periods share one body, which works because a refused launch leaves it untouched. The
    // log capture is new on each pass, so one entry is expected each time.
    for (float period : {0.0f, -1.0f}) {
        engine::ScopedLogCapture log;
        RigidbodyExt::ImpulseToLandOn(body, start + Vector3(0.0f, 0.0f, 2.0f), period);
        ASSERT_EQ(log.Capture().Entries().size(), 1u);
        EXPECT_EQ(log.Capture().Entries()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(body->IsKinematic()) << "left alone";
        EXPECT_EQ(body->Velocity(), Vector3::Zero());
    }
}

}  // namespace
