/*
 * Separates placing a body from moving it: a placement reports only what overlaps at the landing
 * point, while travel along a path reports each gate on the way. The tests log trigger messages as
 * text and compare the whole list, so a missing, repeated or misplaced message fails them. The
 * last test follows the same contacts through observables, from another object's point of view, up
 * to the end of the stream.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ObservableTrigger.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/physics/PhysicsFixtures.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;
// Thinner than a skater moves in one physics step at 20 units per second (0.4).
const Vector3 kThinGate{2.0f, 3.0f, 0.05f};

// A trigger on a kinematic body, so it meets other triggers without being pushed by them. The
// messages go into the caller's list.
GameObject* Skater(Lines& log, Vector3 at) {
    GameObject* skater = MakeBox("skater", at, {0.8f, 1.8f, 0.8f}, true);
    AddKinematicBody(skater);
    skater->AddComponent<TriggerLog>(log);
    return skater;
}

// count - 1 gates standing across a circle of radius r, evenly spaced, each facing along it.
std::vector<Vector3> GatesOnCircle(float radius, int count) {
    std::vector<Vector3> gates;
    // Slot 0, at (0, 0, -radius), stays empty because the skater starts there. With a count of 24,
    // gate 6 sits a quarter of the way round, at (radius, 0, 0).
    for (int i = 1; i < count; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * 3.14159265f / static_cast<float>(count);
        const Vector3 at{radius * std::sin(angle), 0.0f, -radius * std::cos(angle)};
        GameObject* gate = MakeBox("gate" + std::to_string(i), at, kThinGate, true);
        gate->GetTransform()->SetRotation(Quaternion::Euler(0, angle * 57.2957795f, 0));
        gates.push_back(at);
    }
    return gates;
}

TEST(TeleportsAndMovement, APathTweenAtSkatingSpeedMeetsEveryThinGateInOrder) {
    Lines log;
    World world;
    constexpr float kRadius = 64.0f;
    constexpr int kGates = 24;
    GatesOnCircle(kRadius, kGates);
    GameObject* skater = Skater(log, {0, 0, -kRadius});
    std::vector<Vector3> loop;
    // Eight points 45 degrees apart, from the same formula as the gates, so the path starts in the
    // empty slot and passes the gates in rising order.
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
        loop.push_back({kRadius * std::sin(angle), 0.0f, -kRadius * std::cos(angle)});
    }
    // About 20 units per second round a loop of about 400.
    Tweens::Path(skater->GetTransform(), loop, 20.0f, PathType::CatmullRom, true, 20)
        .SetEase(Ease::Linear);
    // Twenty seconds of frames, just enough for one full loop.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        world.Step(kFrame);
    }
    Lines expected;
    // Neighbouring gates are about 402 / 24 = 16.8 units apart, far more than a gate and the
    // skater together, so each exit comes before the next enter.
    for (int i = 1; i < kGates; ++i) {
        expected.push_back("enter gate" + std::to_string(i));
        expected.push_back("exit gate" + std::to_string(i));
    }
    EXPECT_EQ(log, expected);
}

TEST(TeleportsAndMovement, APlacementCrossesNothingButMeetsWhatIsWhereItLands) {
    Lines log;
    World world;
    GameObject* skater = Skater(log, Vector3::Zero());
    MakeBox("gate", {0, 0, 10}, kThinGate, true);
    MakeBox("line", {0, 0, 20}, {10, 4, 1}, true);
    world.Step(kFrame);

    // The gate at z = 10 lies between the old place and the new one, so a swept move would have
    // logged it.
    skater->GetComponent<Rigidbody>()->SetPosition({0, 0, 20});
    world.Step(kFrame);
    EXPECT_EQ(log, Lines{"enter line"}) << "the gate on the way is not crossed";

    skater->GetComponent<Rigidbody>()->SetPosition({0, 0, 30});
    world.Step(kFrame);
    // The extra parentheses keep the preprocessor from splitting the braced list at its comma.
    EXPECT_EQ(log, (Lines{"enter line", "exit line"})) << "what it leaves still hears of it";
}

TEST(TeleportsAndMovement, AnObjectSpawnedOverATriggerMeetsOnlyThatOne) {
    Lines log;
    World world;
    MakeBox("behind", {0, 0, -5}, kThinGate, true);
    MakeBox("spawn", {0, 0, 0}, {4, 4, 4}, true);
    world.Step(kFrame);
    // Created after the world has already stepped, and never moved: the overlap alone has to
    // produce the enter.
    Skater(log, Vector3::Zero());
    world.Step(kFrame);
    EXPECT_EQ(log, Lines{"enter spawn"});
}

TEST(TeleportsAndMovement, TheColliderPartsOfOneBodyNeverMeet) {
    Lines log;
    World world;
    GameObject* skater = Skater(log, Vector3::Zero());
    GameObject* part = MakeBox("part", {0, 0, 1}, {1, 1, 3}, true);
    // The part reaches from z = -0.5 to 2.5 and overlaps the skater's own box from the start. With
    // no body of its own it belongs to the skater's, which is why the overlap stays silent.
    part->GetTransform()->SetParent(skater->GetTransform());
    for (int frame = 0; frame < 10; ++frame) {
        skater->GetTransform()->Translate({0, 0, 0.3f});
        world.Step(kFrame);
    }
    EXPECT_EQ(log, Lines{});
}

TEST(ObservableTriggers, StreamAnotherObjectsContactsAndEndWithIt) {
    Lines seen;
    World world;
    GameObject* gate = MakeBox("gate", {0, 0, 2}, kThinGate, true);
    bool completed = false;
    // Both callbacks write to locals by reference; the second runs when the stream ends, not for a
    // contact.
    auto enters = ObservableTrigger::OnTriggerEnterAsObservable(gate).Subscribe(
        [&](Collider* other) { seen.push_back("enter " + other->GetGameObject()->Name()); },
        [&] { completed = true; });
    auto exits = ObservableTrigger::OnTriggerExitAsObservable(gate).Subscribe(
        [&](Collider* other) { seen.push_back("exit " + other->GetGameObject()->Name()); });
    EXPECT_EQ(gate->GetComponents<ObservableTrigger>().size(), 1u) << "one relay per object";
    Lines skaterLog;
    GameObject* skater = Skater(skaterLog, Vector3::Zero());
    // Twenty moves of 0.33 carry the skater 6.6 units, well past the gate at z = 2.
    for (int frame = 0; frame < 20; ++frame) {
        skater->GetTransform()->Translate({0, 0, 0.33f});
        world.Step(kFrame);
    }
    EXPECT_EQ(seen, (Lines{"enter skater", "exit skater"}));
    // Destroying the watched object must complete the stream; the step gives the destruction time
    // to take effect.
    Destroy(gate);
    world.Step(kFrame);
    EXPECT_TRUE(completed);
}

}  // namespace
}  // namespace engine::test
