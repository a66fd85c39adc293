/*
 * Steps skaters through a world frame by frame and checks their speed ramp, path, move timing,
 * falls and trick choice. The fixture's constructor registers the game's types and builds the
 * looped stage first. A test then creates a skater with Skater() or from its own template, calls
 * Begin() when it has to skate, and advances time with Seconds(). Results are read from the skater
 * itself and from the recorded event lines, which have to match in full, order included.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/RegisterGame.h"
#include "gameplay/Partner.h"
#include "tests/core/GameTest.h"
#include "tests/engine/assets/ContentFolder.h"
#include "tests/gameplay/RecordLog.h"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;
using Mode = SkaterBase::MovementMode;
using engine::Vector3;

// A skater on its own: the partner's component, which adds nothing to plain skating, on a
// stage with a square loop of four points 100 units apart.
class SkaterMovementTest : public GameTest {
  protected:
    SkaterMovementTest() {
        RegisterGame(world);
        content.Write("Resources/Loop.json", R"({"root": {"name": "Loop",
            "components": [{"type": "Stage", "fields": {
                "tweenPositions": ["P0", "P1", "P2", "P3"], "endPoints": ["P0"]}}],
            "children": [{"name": "P0", "transform": {"position": [0, 0, 0]}},
                         {"name": "P1", "transform": {"position": [100, 0, 0]}},
                         {"name": "P2", "transform": {"position": [100, 0, 100]}},
                         {"name": "P3", "transform": {"position": [0, 0, 100]}}]}})");
        engine::Instantiate(engine::Resources::Load<engine::Template>("Loop"));
        // Each move type gets a single unlocked trick, so a move in most tests has just one to
        // choose; the last test replaces the Spin list with its own.
        for (AnimType type : {AnimType::Spin, AnimType::Jump, AnimType::Down}) {
            GameSystem::PrefsManager::SetAvailableAnims(type, {ToString(type) + "A"});
        }
        // Armed once the stage stands: two tests compare all of log.Lines(), where one extra line
        // would fail them.
        log.Arm();
    }

    // Yaw is in degrees about the vertical axis. Rotation and mode are set before Init(), and in
    // Tween mode the path's duration can be read right after it, with the path still held until
    // Begin().
    SkaterBase* Skater(Mode mode, float yaw = 0.0f) {
        engine::GameObject* object = engine::GameObject::Create("Skater");
        object->GetTransform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        auto* skater = object->AddComponent<Partner>();
        skater->SetSkateMovementMode(mode);
        skater->Init();
        return skater;
    }
    void Seconds(float seconds) {
        // Rounds to the nearest whole frame at 60 a second: 0.75 s gives 45 steps. Without the
        // added half, a product that falls just under a whole number would lose a frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            world.Step(kFrame);
        }
    }
    static Vector3 Position(const SkaterBase* skater) { return skater->GetTransform()->Position(); }

    engine::test::ContentFolder content;
    RecordLog log;
};

TEST_F(SkaterMovementTest, SkatingRampsUpToTopSpeedButResumesAtItAfterAPause) {
    SkaterBase* skater = Skater(Mode::Translate);
    skater->Begin();
    Seconds(1.0f);
    EXPECT_NEAR(skater->Speed(), 7.5f, 7.5f * 0.02f);
    // Speed grows by 7.5 a second, so 20 is reached after 2.67 s. The second already skated is
    // taken off and 0.04 s added as a margin of about two frames; the exact comparison below holds
    // because the speed stops at 20.
    Seconds(20.0f / 7.5f - 1.0f + 0.04f);
    EXPECT_EQ(skater->Speed(), 20.0f) << "20 / 7.5 s from standing";

    skater->Pause();
    const Vector3 held = Position(skater);
    Seconds(0.5f);
    EXPECT_EQ(Position(skater), held);
    skater->Unpause();
    // Read before any further step, so Unpause() itself has to bring the speed back.
    EXPECT_EQ(skater->Speed(), 20.0f) << "no ramp after a pause";
}

TEST_F(SkaterMovementTest, AHalfTurnedSkaterSkatesBackwardsAlongTheCourse) {
    SkaterBase* skater = Skater(Mode::Translate, 180.0f);
    skater->Begin();
    Seconds(3.0f);
    // Turned by 180 degrees the skater faces -z, yet its z has to grow: about 27 units during the
    // ramp and 7 at top speed, well over the 20 asked for.
    EXPECT_GT(Position(skater).z, 20.0f);
    EXPECT_NEAR(Position(skater).x, 0.0f, 1e-3f);
    EXPECT_LT(skater->GetTransform()->Forward().z, -0.99f);
}

TEST_F(SkaterMovementTest, APathOfFourPointsTakesTwentySecondsAndAFallDoesNotSlowIt) {
    SkaterBase* steady = Skater(Mode::Tween);
    SkaterBase* fallen = Skater(Mode::Tween);
    EXPECT_EQ(steady->PathTween().Duration(), 20.0f);
    EXPECT_FALSE(steady->PathTween().IsPlaying()) << "held until the level starts";
    steady->Begin();
    fallen->Begin();
    // Falls before the first step, so the two skaters differ in nothing but the fall. After 1 s it
    // is still down and its speed reads 0, while the path carries it exactly as far as the steady
    // one.
    fallen->FallMiss();
    Seconds(1.0f);
    EXPECT_TRUE(fallen->Fallen());
    EXPECT_EQ(Position(fallen), Position(steady));
    EXPECT_EQ(fallen->Speed(), 0.0f);
    Seconds(19.0f);
    // P0 lies at the origin, so being back near zero after 1 + 19 s means one full loop.
    EXPECT_LT(Vector3::Distance(Position(steady), Vector3::Zero()), 0.01f) << "one loop";
    EXPECT_TRUE(steady->PathTween().IsPlaying()) << "and on round again";
}

TEST_F(SkaterMovementTest, ASecondMoveCutsTheFirstShortAndRunsItsWholeTime) {
    SkaterBase* skater = Skater(Mode::Translate);
    skater->PerformMove(0, false);
    Seconds(0.4f);
    skater->PerformMove(1, false);
    // Now 1.15 s after the first move and 0.75 s into the second. Had the first move's end still
    // been due, it would have cleared MovePerformed() by now and left a "MoveEnded Skater 0" line.
    // The next 0.1 s takes the second move past its own end.
    Seconds(0.75f);
    EXPECT_TRUE(skater->MovePerformed());
    Seconds(0.1f);
    EXPECT_FALSE(skater->MovePerformed());
    EXPECT_EQ(log.Lines(),
              (Lines{"MoveStarted Skater 0", "MoveStarted Skater 1", "MoveEnded Skater 1"}));
}

TEST_F(SkaterMovementTest, AFallEndsTheMoveWithoutItsEndAndSlowsTheSkaterForItsDuration) {
    SkaterBase* skater = Skater(Mode::Translate);
    skater->Begin();
    Seconds(3.0f);
    skater->PerformMove(2, false);
    Seconds(0.3f);
    skater->FallMiss();
    EXPECT_FALSE(skater->MovePerformed());
    Seconds(1.2f);
    EXPECT_TRUE(skater->Fallen());
    // The fall takes off 7.5 a second, the same rate as the ramp: 20 - 9 = 11 after 1.2 s.
    EXPECT_NEAR(skater->Speed(), 20.0f - 7.5f * 1.2f, 0.2f);
    Seconds(0.1f);
    EXPECT_FALSE(skater->Fallen()) << "1.25 s";
    // By now 1.6 s have passed since the move began, longer than a whole move, so an end left
    // pending by the fall would show up here.
    EXPECT_EQ(log.Lines(), Lines{"MoveStarted Skater 2"});
}

TEST_F(SkaterMovementTest, AMovePlaysARandomOneOfItsTypesUnlockedTricks) {
    GameSystem::PrefsManager::SetAvailableAnims(AnimType::Spin, {"SpinA", "SpinB", "SpinC"});
    std::string parameters =
        R"({"name": "MoveIndex", "type": "Int"}, {"name": "MoveVariation", "type": "Int"})";
    std::string states;
    std::string transitions;
    // Every trick gets a parameter, a state and a transition that asks for that parameter.
    // SpinLocked gets them too, so the controller could play it and only the list of unlocked
    // tricks keeps it out.
    for (const std::string trick : {"SpinA", "SpinB", "SpinC", "SpinLocked"}) {
        parameters += R"(, {"name": ")" + trick + R"("})";
        states += std::string(states.empty() ? "" : ", ") + R"({"name": ")" + trick + R"("})";
        transitions += std::string(transitions.empty() ? "" : ", ") + R"({"to": ")" + trick +
                       R"(", "conditions": [{"parameter": ")" + trick + R"("}]})";
    }
    content.Write("Resources/Tricks.json", R"({"type": "AnimatorController", "fields": {
        "parameters": [)" + parameters + R"(], "states": [)" +
                                               states + R"(], "transitions": [)" + transitions +
                                               "]}}");
    content.Write("Resources/Skater.json", R"({"root": {"name": "Skater", "components": [
        {"type": "Animator", "fields": {"controller": "Tricks"}},
        {"type": "Partner", "fields": {"anim": "."}}]}})");
    auto* skater = engine::Instantiate(engine::Resources::Load<engine::Template>("Skater"))
                       ->GetComponent<Partner>();
    skater->Init();

    std::map<std::string, int> played;
    for (int move = 0; move < 60; ++move) {
        // Each move cuts off the one before it, and its trick has to be the current state after a
        // single frame.
        skater->PerformMove(0, false);
        world.Step(kFrame);
        ++played[skater->Anim()->CurrentStateName()];
        EXPECT_EQ(skater->Anim()->GetInteger("MoveIndex"), 0);
    }
    EXPECT_EQ(played.count("SpinLocked"), 0u);
    // With equal chances for three tricks, 60 moves leave one out in fewer than one run in a
    // billion.
    EXPECT_EQ(played.size(), 3u) << "each unlocked trick comes up";
}

}  // namespace
}  // namespace game::testing
