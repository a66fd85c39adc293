/*
 * Pins down how a rigidbody turns forces, drag, gravity and direct moves into velocity and
 * position. Each test opens a fresh World, creates its body in it, advances by fixed steps and
 * compares with a value worked out by hand or by formula. The World has to come first, since the
 * objects are created without being handed one. Where a change is meant to wait for the next step,
 * the test reads the state both before and after that step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/math/MathAssertions.h"
#include "tests/engine/physics/PhysicsFixtures.h"

namespace engine::test {
namespace {

// Needs a live World. Gravity is on and the body is dynamic unless the test changes that, so tests
// after a pure push either switch gravity off or read the velocity before stepping.
Rigidbody* MakeBall(Vector3 position, float radius = 0.5f) {
    GameObject* ball = GameObject::Create("ball");
    ball->GetTransform()->SetPosition(position);
    ball->AddComponent<SphereCollider>()->SetRadius(radius);
    return ball->AddComponent<Rigidbody>();
}

struct ExplosionCase {
    const char* name;
    // Zero means no limit and no fall-off: a ball 50 away still gets the full push of 10.
    float radius;
    float ballDistance;  // from the explosion to the ball's centre; the ball's radius is 0.5
    float expectedSpeed;

    // GoogleTest finds this through argument-dependent lookup and prints the case's name in
    // messages instead of the bytes of the struct.
    friend void PrintTo(const ExplosionCase& c, std::ostream* out) { *out << c.name; }
};

class Explosion : public testing::TestWithParam<ExplosionCase> {};

// The push is 10 * (1 - d / radius), with d the distance to the ball's nearest point. For
// "Inside", d = 1.5 - 0.5 = 1, so 10 * (1 - 1 / 4) = 7.5; for "AtTheEdge", d = 4 and nothing is
// left.
TEST_P(Explosion, PushesAwayFromTheCentreWithLinearFalloff) {
    const ExplosionCase& explosion = GetParam();
    World world;
    Rigidbody* ball = MakeBall({explosion.ballDistance, 0.0f, 0.0f});

    // VelocityChange acts at once and leaves mass out, so the velocity can be read without a step
    // and before gravity has added anything.
    ball->AddExplosionForce(10.0f, Vector3::Zero(), explosion.radius, 0.0f,
                            ForceMode::VelocityChange);

    EXPECT_TRUE(VectorNear(ball->Velocity(), Vector3::Right() * explosion.expectedSpeed));
    // The push runs through the ball's centre, so it must not set it spinning.
    EXPECT_TRUE(VectorNear(ball->AngularVelocity(), Vector3::Zero()));
}

// The fall-off is measured to the nearest point of the ball, half a unit before its centre.
INSTANTIATE_TEST_SUITE_P(Physics, Explosion,
                         testing::Values(ExplosionCase{"Inside", 4.0f, 1.5f, 7.5f},
                                         ExplosionCase{"AtTheEdge", 4.0f, 4.5f, 0.0f},
                                         ExplosionCase{"Outside", 4.0f, 6.0f, 0.0f},
                                         ExplosionCase{"RadiusZeroReachesAnywhere", 0.0f, 50.0f,
                                                       10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameterised tests run under the suite name Physics/Explosion, so plain tests can use the
// name Explosion without mixing two fixtures in one suite.
TEST(Explosion, UpwardsModifierLiftsWithoutChangingTheFalloff) {
    World world;
    Rigidbody* ball = MakeBall({1.5f, 0.0f, 0.0f});

    // The modifier lowers the origin only for the direction. Were the fall-off measured from the
    // lowered point as well, the distance would be about 1.41 and the speed about 6.5 instead of
    // 7.5.
    ball->AddExplosionForce(10.0f, Vector3::Zero(), 4.0f, 1.0f, ForceMode::VelocityChange);

    // Pushed from (0, -1, 0) toward the nearest point (1, 0, 0), at 3/4 of the full force.
    EXPECT_TRUE(VectorNear(ball->Velocity(), Vector3(1.0f, 1.0f, 0.0f).Normalized() * 7.5f));
}

TEST(Explosion, DefaultModeIsAForceOverTheNextStep) {
    World world;
    Rigidbody* ball = MakeBall({1.5f, 0.0f, 0.0f});
    ball->SetMass(2.0f);
    ball->SetUseGravity(false);
    world.Step(kStep);

    ball->AddExplosionForce(100.0f, Vector3::Zero(), 4.0f);
    // A force is only gathered by the call; the velocity changes when the world steps.
    EXPECT_TRUE(VectorNear(ball->Velocity(), Vector3::Zero()));
    world.Step(kStep);

    // The nearest point is 1 away from the blast, so 3/4 of 100 remains; divided by the mass of 2
    // and applied for one step, that gives the speed.
    EXPECT_TRUE(VectorNear(ball->Velocity(), Vector3::Right() * (75.0f / 2.0f * kStep)));
}

TEST(Explosion, BlowsAPieceThatWasKinematicUntilNow) {
    World world;
    Rigidbody* piece = MakeBall({1.5f, 0.0f, 0.0f});
    piece->SetIsKinematic(true);
    world.Step(kStep);

    // As a melon bursts: the piece turns dynamic and takes the blast in the same moment.
    piece->SetIsKinematic(false);
    piece->AddExplosionForce(100.0f, Vector3::Zero(), 4.0f);
    world.Step(kStep);

    // Gravity stays on here, so the same step adds its share. The mass is left at its default,
    // which the expected value takes as 1.
    const Vector3 expected = Vector3::Right() * (75.0f * kStep) + Physics::Gravity() * kStep;
    EXPECT_TRUE(VectorNear(piece->Velocity(), expected));
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    // True if the velocity changes within the AddForce call, false if it changes in the following
    // step.
    bool immediate;
    float expectedSpeed;  // after one step, for a push of 10 on a mass of 2

    friend void PrintTo(const ForceCase& c, std::ostream* out) { *out << c.name; }
};

class ForceModes : public testing::TestWithParam<ForceCase> {};

// Each mode is read three times: right after the call, after one step and after a second one. The
// mass of 2 separates the modes that divide by mass from those that ignore it, and gravity is off
// so that only the push shows.
TEST_P(ForceModes, ChangeVelocityAsTheFamiliarEngineDoes) {
    World world;
    Rigidbody* ball = MakeBall(Vector3::Zero());
    ball->SetMass(2.0f);
    ball->SetUseGravity(false);
    world.Step(kStep);

    ball->AddForce(Vector3::Up() * 10.0f, GetParam().mode);
    EXPECT_TRUE(VectorNear(ball->Velocity(), GetParam().immediate
                                                 ? Vector3::Up() * GetParam().expectedSpeed
                                                 : Vector3::Zero()));
    world.Step(kStep);

    EXPECT_TRUE(VectorNear(ball->Velocity(), Vector3::Up() * GetParam().expectedSpeed));
    // No force is added again, so a mode that kept acting would show up as a higher speed.
    world.Step(kStep);
    EXPECT_TRUE(VectorNear(ball->Velocity(), Vector3::Up() * GetParam().expectedSpeed))
        << "a force acts for one step only";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, ForceModes,
    testing::Values(ForceCase{"Force", ForceMode::Force, false, 10.0f / 2.0f * kStep},
                    ForceCase{"Acceleration", ForceMode::Acceleration, false, 10.0f * kStep},
                    ForceCase{"Impulse", ForceMode::Impulse, true, 10.0f / 2.0f},
                    ForceCase{"VelocityChange", ForceMode::VelocityChange, true, 10.0f}),
    [](const auto& info) { return std::string(info.param.name); });

class LinearDrag : public testing::TestWithParam<float> {};

// Compares after each step, not just at the end, because the factor is applied once per step: with
// a step of 0.02, a drag of 5 takes 8 to 7.2 and then to 6.48.
TEST_P(LinearDrag, ScalesVelocityByOneMinusDragTimesStep) {
    const float drag = GetParam();
    World world;
    Rigidbody* ball = MakeBall(Vector3::Zero());
    ball->SetUseGravity(false);
    ball->SetDrag(drag);
    ball->SetVelocity({8.0f, 0.0f, 0.0f});

    float expected = 8.0f;
    for (int step = 0; step < 10; ++step) {
        world.Step(kStep);
        // Large drags make the factor negative (1 - 80 * 0.02 = -0.6); the clamp expects a stop
        // instead of a reversal.
        expected *= std::max(0.0f, 1.0f - drag * kStep);
        // ASSERT ends the test at the first wrong step, since the error would carry into all later
        // ones.
        ASSERT_NEAR(ball->Velocity().x, expected, 1e-4f) << "after step " << step + 1;
    }
}

// The last drag stops the body within one step.
INSTANTIATE_TEST_SUITE_P(Physics, LinearDrag, testing::Values(0.0f, 0.5f, 5.0f, 80.0f));

struct LaunchCase {
    const char* name;
    Vector3 start;
    Vector3 target;
    // Flight time; a whole number of physics steps in each case, so that the last step ends
    // exactly on the target.
    float seconds;

    friend void PrintTo(const LaunchCase& c, std::ostream* out) { *out << c.name; }
};

class BallisticLaunch : public testing::TestWithParam<LaunchCase> {};

TEST_P(BallisticLaunch, LandsOnTheTargetAfterTheFlightTime) {
    const LaunchCase& launch = GetParam();
    World world;
    Rigidbody* body = MakeBall(launch.start);
    // Starts as a kinematic body with drag, so the launch below has to undo both for its formula
    // to hold.
    body->SetIsKinematic(true);
    body->SetDrag(3.0f);
    world.Step(kStep);

    // The launch as the game's helper makes it.
    const float gravity = Physics::Gravity().y;
    const float t = launch.seconds;
    body->SetIsKinematic(false);
    body->SetDrag(0.0f);
    body->SetUseGravity(true);
    const Vector3 p = body->Position();
    // Solves start + v * t + g * t * t / 2 = target for v, which holds only without drag. For
    // "LevelGround" this gives 0.5 * 9.81 = 4.905 upward and 2 along z.
    body->SetVelocity({(launch.target.x - p.x) / t,
                       (launch.target.y - p.y - 0.5f * gravity * t * t) / t,
                       (launch.target.z - p.z) / t});

    // Rounds before the cast, as a float quotient may come out just below the whole number and
    // lose a step.
    StepFrames(world, static_cast<int>(std::lround(t / kStep)));

    // Exact up to float rounding of positions far from the origin; a plain Euler step would miss
    // by g * dt * T / 2, 0.38 units for the final jump.
    EXPECT_TRUE(VectorNear(body->Position(), launch.target, 5e-3f));
}

INSTANTIATE_TEST_SUITE_P(
    Physics, BallisticLaunch,
    testing::Values(LaunchCase{"LevelGround", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, 1.0f},
                    LaunchCase{"FinalJump", {0.0f, 1.0f, 300.0f}, {3.0f, 4.0f, 330.0f}, 3.9f},
                    LaunchCase{"Downhill", {0.0f, 5.0f, 0.0f}, {-2.0f, 0.0f, 8.0f}, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody, FallsUnderTheWorldsGravityWithoutColliders) {
    World world;
    EXPECT_TRUE(VectorNear(Physics::Gravity(), {0.0f, -9.81f, 0.0f}));
    Physics::SetGravity({0.0f, -2.0f, 0.0f});
    GameObject* stone = GameObject::Create("stone");
    stone->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    Rigidbody* body = stone->AddComponent<Rigidbody>();

    // Fifty steps make one second: 0.5 * 2 * 1 = 1 unit of fall and a speed of 2. Moving by each
    // step's final velocity would fall 1.02 instead.
    StepFrames(world, 50);

    EXPECT_TRUE(VectorNear(body->Position(), {0.0f, 9.0f, 0.0f}));
    EXPECT_TRUE(VectorNear(body->Velocity(), {0.0f, -2.0f, 0.0f}));
}

TEST(Rigidbody, KinematicBodiesIgnoreGravityAndForces) {
    World world;
    Rigidbody* body = MakeBall({0.0f, 3.0f, 0.0f});
    body->SetIsKinematic(true);

    // VelocityChange would act at once on a dynamic body, so the zero velocity below shows that a
    // kinematic one ignores even that.
    body->AddForce(Vector3::Up() * 100.0f, ForceMode::VelocityChange);
    StepFrames(world, 5);

    EXPECT_TRUE(VectorNear(body->Position(), {0.0f, 3.0f, 0.0f}));
    EXPECT_TRUE(VectorNear(body->Velocity(), Vector3::Zero()));
}

TEST(Rigidbody, MovePositionArrivesAtTheNextStep) {
    World world;
    Rigidbody* body = MakeBall(Vector3::Zero());
    body->SetIsKinematic(true);

    body->MovePosition({1.0f, 2.0f, 3.0f});
    // The move is only a request until the world steps; the old position can still be read.
    EXPECT_TRUE(VectorNear(body->Position(), Vector3::Zero()));
    world.Step(kStep);

    EXPECT_TRUE(VectorNear(body->Position(), {1.0f, 2.0f, 3.0f}));
}

TEST(Rigidbody, TransformMovesCarryADynamicBodyAndKeepItsVelocity) {
    World world;
    Rigidbody* body = MakeBall(Vector3::Zero());
    body->SetUseGravity(false);
    body->SetVelocity({1.0f, 0.0f, 0.0f});
    world.Step(kStep);

    // Replaces the whole position, x included, so the next step carries the body to x = kStep and
    // not to twice that.
    body->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    world.Step(kStep);

    EXPECT_TRUE(VectorNear(body->Position(), {kStep, 10.0f, 0.0f}));
    EXPECT_TRUE(VectorNear(body->Velocity(), {1.0f, 0.0f, 0.0f}));
}

TEST(Rigidbody, ConstraintsFreezeAxes) {
    World world;
    Rigidbody* body = MakeBall(Vector3::Zero());
    body->SetConstraints(RigidbodyConstraints::FreezePositionY |
                         RigidbodyConstraints::FreezeRotation);
    body->SetVelocity({1.0f, 1.0f, 0.0f});
    // The push along z at an offset along x would turn the ball about y; the frozen rotation has
    // to swallow it. The frozen y must likewise hold against both the velocity set above and
    // gravity.
    body->AddForceAtPosition(Vector3::Forward(), {0.5f, 0.0f, 0.0f}, ForceMode::Impulse);

    StepFrames(world, 10);

    EXPECT_NEAR(body->Position().y, 0.0f, 1e-6f);
    // One unit per second for ten steps comes to about 0.2, which shows that the free axis still
    // moves.
    EXPECT_GT(body->Position().x, 0.1f);
    EXPECT_TRUE(VectorNear(body->AngularVelocity(), Vector3::Zero()));
}

TEST(Rigidbody, DynamicBodiesLandOnSolidColliders) {
    World world;
    MakeBox("ground", {0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}, false);
    MakeBox("ghost", {0.0f, 1.0f, 0.0f}, {10.0f, 0.2f, 10.0f}, true);
    Rigidbody* ball = MakeBall({0.0f, 3.0f, 0.0f});

    // Falling 2.5 units takes about 0.7 seconds; the 3 seconds of stepping leave the ball time to
    // settle.
    StepFrames(world, 150);

    // Through the trigger, onto the ground, at rest on it.
    EXPECT_NEAR(ball->Position().y, 0.5f, 0.05f);
    EXPECT_LT(ball->Velocity().Magnitude(), 0.2f);
}

}  // namespace
}  // namespace engine::test
