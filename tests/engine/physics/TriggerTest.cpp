/*
 * Covers when trigger messages are sent, to whom and in what order, above all for bodies fast
 * enough to jump a thin gate within one step. Builders put a skater in front of one or more gates,
 * the world is stepped, and the logs of one or both sides are compared in full, so duplicates and
 * wrong order fail as well as gaps. Later tests end a contact by other means than leaving:
 * disabling, deactivating, destroying, or taking away the body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Objects.h"
#include "tests/engine/physics/PhysicsFixtures.h"

namespace engine::test {
namespace {

// Logs are declared before their world: its teardown still reports exits.
using Lines = std::vector<std::string>;

// With a physics step of 0.02 this is 0.4 units per step, four times the depth of a gate.
constexpr float kSkateSpeed = 20.0f;
const Vector3 kGateSize{4.0f, 4.0f, 0.1f};

enum class Drive { Transform, MovePosition, Velocity };

// Drives a body forward by one of the three ways a body can move.
class BodyDriver : public Component {
  public:
    BodyDriver(Drive drive, float speed) : drive_(drive), speed_(speed) {}

  protected:
    // Runs once per physics step. Nothing is done for Drive::Velocity, because MakeSkater has
    // given that body a velocity and the simulation carries it.
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        const Vector3 step = Vector3::Forward() * (speed_ * Time::FixedDeltaTime());
        if (drive_ == Drive::Transform) {
            GetTransform()->Translate(step, Space::World);
        } else if (drive_ == Drive::MovePosition) {
            // Each request starts from where the body is now, so it adds up to the same speed as
            // the transform drive.
            body->MovePosition(body->Position() + step);
        }
    }

  private:
    Drive drive_;
    float speed_;
};

GameObject* MakeSkater(Drive drive, float size, Lines& log) {
    // From z = -1.03 the steps end at -0.63, -0.23, 0.17 and 0.57. A box 0.05 deep touches a gate
    // at 0 only between -0.075 and 0.075, so no step ends inside it.
    GameObject* skater = MakeBox("skater", {0.0f, 0.0f, -1.03f}, Vector3::One() * size, false);
    auto* body = skater->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // Only the velocity drive needs a dynamic body; the other two move a kinematic one. Gravity is
    // off so that the dynamic one keeps a straight line.
    body->SetIsKinematic(drive != Drive::Velocity);
    if (drive == Drive::Velocity) {
        body->SetVelocity(Vector3::Forward() * kSkateSpeed);
    }
    skater->AddComponent<BodyDriver>(drive, kSkateSpeed);
    skater->AddComponent<TriggerLog>(log);
    return skater;
}

// A half-metre skater box on a kinematic body, standing at z until a test moves it, its
// trigger messages logged.
GameObject* MakeKinematicSkater(float z, Lines& log) {
    GameObject* skater = MakeBox("skater", {0.0f, 0.0f, z}, Vector3::One() * 0.5f, false);
    AddKinematicBody(skater);
    skater->AddComponent<TriggerLog>(log);
    return skater;
}

struct PassCase {
    const char* name;
    Drive drive;
    float skaterSize;

    friend void PrintTo(const PassCase& c, std::ostream* out) { *out << c.name; }
};

class ThinTriggers : public testing::TestWithParam<PassCase> {};

TEST_P(ThinTriggers, OneEnterAndOneExitPerGateOnBothSides) {
    Lines skaterLog;
    Lines gateLog;
    World world;
    MakeSkater(GetParam().drive, GetParam().skaterSize, skaterLog);
    MakeBox("gate", {0.0f, 0.0f, 0.0f}, kGateSize, true)->AddComponent<TriggerLog>(gateLog);

    // Fifteen steps cover 6 units, which takes the skater well past the gate, so a late or
    // repeated message would be logged too.
    StepFrames(world, 15);

    EXPECT_EQ(skaterLog, (Lines{"enter gate", "exit gate"}));
    EXPECT_EQ(gateLog, (Lines{"enter skater", "exit skater"}));
}

// Gates closer together than one step of travel.
class RowOfThinTriggers : public testing::TestWithParam<PassCase> {};

// Gates stand 0.3 apart and a step is 0.4. The step of a tiny skater from 0.17 to 0.57 crosses the
// whole gate at 0.3 and enters the one at 0.6, so messages within a single step must be sorted
// along the path.
TEST_P(RowOfThinTriggers, AreReportedInPathOrder) {
    Lines skaterLog;
    // Sized up front, since each gate's log component is given one element by reference and
    // growing the vector would move them.
    std::vector<Lines> gateLogs(5);
    World world;
    MakeSkater(GetParam().drive, GetParam().skaterSize, skaterLog);
    Lines expected;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "gate" + std::to_string(i);
        MakeBox(name, {0.0f, 0.0f, 0.3f * static_cast<float>(i)}, kGateSize, true)
            ->AddComponent<TriggerLog>(gateLogs[static_cast<std::size_t>(i)]);
        expected.push_back("enter " + name);
        expected.push_back("exit " + name);
    }

    StepFrames(world, 15);

    EXPECT_EQ(skaterLog, expected);
    for (const Lines& log : gateLogs) {
        EXPECT_EQ(log, (Lines{"enter skater", "exit skater"}));
    }
}

// A skater 0.05 thick crosses a 0.1 gate in under half a step: only the sweep can see it.
const auto kTinySkaters =
    testing::Values(PassCase{"TinyByTransform", Drive::Transform, 0.05f},
                    PassCase{"TinyByMovePosition", Drive::MovePosition, 0.05f},
                    PassCase{"TinyByVelocity", Drive::Velocity, 0.05f});
const auto NameOf = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Physics, ThinTriggers, kTinySkaters, NameOf);
INSTANTIATE_TEST_SUITE_P(SkaterSized, ThinTriggers,
                         testing::Values(PassCase{"ByTransform", Drive::Transform, 0.5f}), NameOf);
INSTANTIATE_TEST_SUITE_P(Physics, RowOfThinTriggers, kTinySkaters, NameOf);

// A skater longer than the gap between two gates reaches the second before it leaves the
// first, both within one step: the exit from the gate it was inside keeps its place in the path.
TEST(Triggers, AContactEndingInTheStepOfTheNextEnterKeepsPathOrder) {
    Lines skaterLog;
    World world;
    // A skater of length 1 touches the first gate from z = -0.55 to 0.55 and the second from 0.35
    // to 1.45. The step from 0.17 to 0.57 therefore enters the second at 0.35 and leaves the first
    // at 0.55.
    MakeSkater(Drive::Transform, 1.0f, skaterLog);
    MakeBox("first", {0.0f, 0.0f, 0.0f}, kGateSize, true);
    MakeBox("second", {0.0f, 0.0f, 0.9f}, kGateSize, true);

    StepFrames(world, 15);

    EXPECT_EQ(skaterLog, (Lines{"enter first", "enter second", "exit first", "exit second"}));
}

struct PairCase {
    const char* name;
    bool moverHasBody;
    bool moverIsTrigger;
    bool gateHasBody;
    bool gateIsTrigger;
    // Whether the pair should send messages: true when at least one side is a trigger and at least
    // one side has a body, not necessarily the same one.
    bool reported;

    friend void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }
};

class TriggerPairs : public testing::TestWithParam<PairCase> {};

// Every case has the same mover, path and gate size; only the bodies and trigger flags differ, so
// these alone decide whether the log fills or stays empty.
TEST_P(TriggerPairs, NeedATriggerAndABody) {
    const PairCase& pair = GetParam();
    Lines moverLog;
    World world;
    GameObject* mover =
        MakeBox("mover", {0.0f, 0.0f, -2.0f}, Vector3::One() * 0.5f, pair.moverIsTrigger);
    mover->AddComponent<TransformMover>(Vector3::Forward() * kSkateSpeed);
    mover->AddComponent<TriggerLog>(moverLog);
    if (pair.moverHasBody) {
        AddKinematicBody(mover);
    }
    GameObject* gate = MakeBox("gate", Vector3::Zero(), kGateSize, pair.gateIsTrigger);
    if (pair.gateHasBody) {
        AddKinematicBody(gate);
    }

    StepFrames(world, 15);

    EXPECT_EQ(moverLog, pair.reported ? (Lines{"enter gate", "exit gate"}) : Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerPairs,
    testing::Values(PairCase{"BodyThroughTrigger", true, false, false, true, true},
                    PairCase{"StaticThroughTriggerWithBody", false, false, true, true, true},
                    PairCase{"TriggerWithBodyThroughTrigger", true, true, false, true, true},
                    PairCase{"NoBodyOnEitherSide", false, false, false, true, false},
                    PairCase{"NoTriggerOnEitherSide", true, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triggers, TransformMovesAreSeenAtTheNextStep) {
    Lines log;
    World world;
    GameObject* skater = MakeKinematicSkater(-5.0f, log);
    GameObject* gate = MakeBox("gate", Vector3::Zero(), kGateSize, true);
    world.Step(kStep);

    skater->GetTransform()->SetPosition(Vector3::Zero());
    // Moving the transform sends nothing by itself; contacts are worked out in the step.
    EXPECT_EQ(log, Lines{});
    world.Step(kStep);
    EXPECT_EQ(log, Lines{"enter gate"});

    // A collider without a body moved by its transform is seen as well.
    gate->GetTransform()->SetPosition({0.0f, 0.0f, 10.0f});
    world.Step(kStep);
    EXPECT_EQ(log, (Lines{"enter gate", "exit gate"}));
}

TEST(Triggers, AShapeThatGrowsOrShiftsAtRestIsSeenAtTheNextStep) {
    Lines log;
    World world;
    MakeKinematicSkater(-3.0f, log);
    GameObject* gate = MakeBox("gate", Vector3::Zero(), kGateSize, true);
    world.Step(kStep);
    // Makes sure that the two start apart; otherwise the enter below would prove nothing about the
    // resize.
    ASSERT_EQ(log, Lines{});

    // Nothing moves: only the gate's box reaches the skater, then its centre leaves it.
    auto* box = gate->GetComponent<BoxCollider>();
    // A depth of 8 makes the box reach from z = -4 to 4, over the skater at -3. Shifting its
    // centre to 10 then leaves it between 6 and 14.
    box->SetSize({kGateSize.x, kGateSize.y, 8.0f});
    world.Step(kStep);
    EXPECT_EQ(log, Lines{"enter gate"});
    box->SetCenter({0.0f, 0.0f, 10.0f});
    world.Step(kStep);
    EXPECT_EQ(log, (Lines{"enter gate", "exit gate"}));
}

TEST(Triggers, TransformMovesSweepButTeleportsJump) {
    Lines log;
    World world;
    GameObject* skater = MakeKinematicSkater(-5.0f, log);
    Rigidbody* body = skater->GetComponent<Rigidbody>();
    MakeBox("gate", Vector3::Zero(), kGateSize, true);
    world.Step(kStep);

    // The body's own setter is a teleport: the skater goes from -5 to 5 without meeting the gate
    // at 0.
    body->SetPosition({0.0f, 0.0f, 5.0f});
    world.Step(kStep);
    EXPECT_EQ(log, Lines{});

    // The same stretch in reverse, but through the transform, counts as travel. The sweep has to
    // start at 5, where the teleport ended.
    skater->GetTransform()->SetPosition({0.0f, 0.0f, -5.0f});
    world.Step(kStep);
    EXPECT_EQ(log, (Lines{"enter gate", "exit gate"}));
}

TEST(Triggers, ReachDisabledComponents) {
    Lines gateLog;
    World world;
    GameObject* skater = MakeBox("skater", {0.0f, 0.0f, -2.0f}, Vector3::One() * 0.5f, false);
    AddKinematicBody(skater);
    skater->AddComponent<TransformMover>(Vector3::Forward() * kSkateSpeed);
    GameObject* gate = MakeBox("gate", Vector3::Zero(), kGateSize, true);
    // Only the logging component is disabled, not the collider, and it must still receive both
    // messages.
    gate->AddComponent<TriggerLog>(gateLog)->SetEnabled(false);

    StepFrames(world, 15);

    EXPECT_EQ(gateLog, (Lines{"enter skater", "exit skater"}));
}

TEST(Triggers, ChildCollidersOfABodyReportToTheBodyToo) {
    Lines skaterLog;
    Lines bladeLog;
    World world;
    // The skater has a body but no collider, so whatever it hears must come through the blade.
    GameObject* skater = GameObject::Create("skater");
    skater->GetTransform()->SetPosition({0.0f, 0.0f, -2.0f});
    AddKinematicBody(skater);
    skater->AddComponent<TransformMover>(Vector3::Forward() * kSkateSpeed);
    skater->AddComponent<TriggerLog>(skaterLog);
    GameObject* blade = MakeBox("blade", Vector3::Zero(), Vector3::One() * 0.2f, true);
    // False keeps the local position, so the blade lands on the skater at z = -2. Keeping its
    // world position would leave it at 0, already inside the wall.
    blade->GetTransform()->SetParent(skater->GetTransform(), false);
    blade->AddComponent<TriggerLog>(bladeLog);
    // The wall is solid and has no body: the blade supplies the trigger, and its parent the body.
    MakeBox("wall", Vector3::Zero(), kGateSize, false);

    StepFrames(world, 15);

    EXPECT_EQ(skaterLog, (Lines{"enter wall", "exit wall"}));
    EXPECT_EQ(bladeLog, (Lines{"enter wall", "exit wall"}));
}

// Starts each test with the skater standing inside the gate and the enter already logged. The logs
// are declared ahead of the world because members are destroyed in reverse order and teardown may
// still write exits.
class TriggerEnds : public testing::Test {
  protected:
    void SetUp() override {
        skater = MakeKinematicSkater(0.0f, skaterLog);
        gate = MakeBox("gate", Vector3::Zero(), kGateSize, true);
        gate->AddComponent<TriggerLog>(gateLog);
        world.Step(kStep);
        // A fatal failure in SetUp skips the test body, so no test runs without the contact it is
        // meant to end.
        ASSERT_EQ(skaterLog, Lines{"enter gate"});
    }

    Lines skaterLog;
    Lines gateLog;
    World world;
    GameObject* skater = nullptr;
    GameObject* gate = nullptr;
};

TEST_F(TriggerEnds, DisablingTheColliderTellsTheOtherSideOnce) {
    gate->GetComponent<Collider>()->SetEnabled(false);
    // Several steps, to show that the exit is sent once and not again while the collider stays
    // off. The disabled side itself gets no exit.
    StepFrames(world, 3);
    EXPECT_EQ(skaterLog, (Lines{"enter gate", "exit gate"}));
    EXPECT_EQ(gateLog, Lines{"enter skater"});

    // The two still overlap, so enabling the collider starts a new contact although nothing has
    // moved.
    gate->GetComponent<Collider>()->SetEnabled(true);
    world.Step(kStep);
    EXPECT_EQ(skaterLog, (Lines{"enter gate", "exit gate", "enter gate"}));
}

TEST_F(TriggerEnds, DeactivatingOrDestroyingTheObjectTellsTheOtherSide) {
    gate->SetActive(false);
    // Checked before any step: deactivation reports the exit within the call, unlike a move of the
    // transform.
    EXPECT_EQ(skaterLog, (Lines{"enter gate", "exit gate"}));
    // Brings the contact back, so that destruction has one of its own to end.
    gate->SetActive(true);
    world.Step(kStep);
    Destroy(gate);
    world.Step(kStep);
    // Further steps must not repeat the exit of an object that is gone.
    StepFrames(world, 2);
    EXPECT_EQ(skaterLog, (Lines{"enter gate", "exit gate", "enter gate", "exit gate"}));
}

TEST_F(TriggerEnds, LosingTheBodyEndsTheContactAtTheNextStep) {
    // Only the component goes; both objects and their colliders stay in place. The pair no longer
    // has a body on either side, so the contact ends, and here both sides hear the exit.
    Destroy(skater->GetComponent<Rigidbody>());
    world.Step(kStep);
    world.Step(kStep);
    EXPECT_EQ(skaterLog, (Lines{"enter gate", "exit gate"}));
    EXPECT_EQ(gateLog, (Lines{"enter skater", "exit skater"}));
}

// Destroys its own trigger when entered, like a pickup.
class Pickup : public Component {
  protected:
    // Deactivates the whole object from inside the callback, while the same contact still has to
    // be reported to the other side.
    void OnTriggerEnter(Collider*) override { GetGameObject()->SetActive(false); }
};

TEST(Triggers, ACallbackDisablingItsOwnTriggerStillLetsTheOtherSideHear) {
    Lines skaterLog;
    World world;
    GameObject* skater = MakeKinematicSkater(-2.0f, skaterLog);
    skater->AddComponent<TransformMover>(Vector3::Forward() * kSkateSpeed);
    // Skater and gem are both 0.5 deep, so they first touch when the skater's centre is at z =
    // -0.5, in the fourth step.
    MakeBox("gem", Vector3::Zero(), Vector3::One() * 0.5f, true)->AddComponent<Pickup>();

    StepFrames(world, 15);

    // The gem's side hears first and leaves at once; the skater hears the enter, then the exit.
    EXPECT_EQ(skaterLog, (Lines{"enter gem", "exit gem"}));
}

}  // namespace
}  // namespace engine::test
