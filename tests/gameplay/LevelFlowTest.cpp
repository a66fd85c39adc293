/*
 * Runs whole levels without a display, from the prepared state through start and finish to the
 * landing, on a track and on a rink. Prepare builds the level and arms the log, Start publishes
 * the event that sets it going, and the tests then step game time and compare positions, camera
 * settings and recorded lines. Many checks come in pairs just before and just after a moment, so
 * the step lengths add up to the delay under test. The respawn tests run the same body once for
 * each kind of level.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ActivityManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/CameraManager.h"
#include "gameplay/Partner.h"
#include "gameplay/Player.h"
#include "gameplay/RinkActivity.h"
#include "gameplay/Stage.h"
#include "gameplay/TrackActivity.h"
#include "tests/gameplay/GameplayTest.h"
#include "tests/gameplay/RecordLog.h"
#include "tests/gameplay/ScriptedPresser.h"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;
using engine::Vector3;

// A returning player's level, prepared behind the home screen: levelsCompleted 1 is a track,
// 2 a rink.
class LevelFlowTest : public GameplayTest {
  protected:
    // Picks the second track stage or the first rink stage. The scene loads before the log is
    // armed, because the log subscribes to the current bus, and the frame comes last because it is
    // what prepares the level.
    void Prepare(int levelsCompleted) {
        StoreProgress(levelsCompleted, 1, 0);
        ASSERT_TRUE(driver.LoadScene("Game"));
        // Without a delay the presser queues nothing by itself, so prompts in these tests go
        // unanswered.
        engine::GameObject::Create("HUD")->AddComponent<ScriptedPresser>(std::nullopt);
        log.Arm();
        driver.StepFrames(1);
        ASSERT_NE(CurrentLevel(), nullptr);
    }
    void Start() { GameEvents::Publish(GameEvents::ActivityStart{}); }

    Vector3 PlayerPosition() const { return GetPlayer()->GetTransform()->Position(); }
    Vector3 EndHolderPosition() const {
        return CurrentLevel()->CurrentStage()->GetTransform()->Find("EndHolder")->Position();
    }

    RecordLog log;
};

TEST_F(LevelFlowTest, ARinkEndsAtItsSeventhObstacleAndAnEighthOnlyCounts) {
    Prepare(2);
    Start();
    auto* rink = dynamic_cast<RinkActivity*>(CurrentLevel());
    ASSERT_NE(rink, nullptr);
    const Vector3 holderAtStart = EndHolderPosition();
    // The obstacles are counted from the published events alone, so the skater need not reach
    // them.
    for (int i = 0; i < 6; ++i) {
        GameEvents::Publish(GameEvents::ObstacleReached{});
    }
    // Longer than the 2.3 s run-out, so a level that wrongly ended at six would already show as
    // complete. The count staying at 6 also shows that the skater met no obstacle of its own.
    StepSeconds(2.5f);
    EXPECT_EQ(rink->ObstaclesPassed(), 6);
    EXPECT_EQ(EndHolderPosition(), holderAtStart) << "six obstacles leave the level running";
    EXPECT_FALSE(GetPlayer()->StageComplete());

    GameEvents::Publish(GameEvents::ObstacleReached{});
    StepSeconds(1.3f);
    EXPECT_EQ(EndHolderPosition(),
              CurrentLevel()->CurrentStage()->GetTransform()->Find("EndHolderEndPos")->Position())
        << "the end scenery is in place after 1.25 s";
    // Comes 1.3 s into the run-out. If it started the ending over, completion would move to 1.3 +
    // 2.3 = 3.6 s after the seventh, and the check at 2.4 s would fail.
    GameEvents::Publish(GameEvents::ObstacleReached{});
    EXPECT_EQ(rink->ObstaclesPassed(), 8);
    EXPECT_FALSE(GetPlayer()->StageComplete());
    StepSeconds(1.1f);
    EXPECT_TRUE(GetPlayer()->StageComplete()) << "2.3 s after the seventh, the run-out";
    StepUntil([&] { return GetPlayer()->EndPointReached(); }, 10.0f, "landing");
    // A single line shows that the eighth obstacle did not finish the level a second time.
    EXPECT_EQ(log.Only("FinishLineReached").size(), 1u);
}

TEST_F(LevelFlowTest, ForcingATrackFinishPlacesThePlayerOnTheLineWithoutPassingTheObstacles) {
    Prepare(1);
    TrackActivity* track = dynamic_cast<TrackActivity*>(CurrentLevel());
    ASSERT_NE(track, nullptr);
    track->ForceFinishLevel();
    StepSeconds(0.5f);
    EXPECT_EQ(PlayerPosition(), Vector3::Zero()) << "prepared but not started: nothing";
    EXPECT_TRUE(log.Lines().empty());

    Start();
    StepSeconds(1.0f);
    // Drops the start and whatever the first second recorded, so the exact comparison below sees
    // just what the forced finish causes.
    log.Clear();
    track->ForceFinishLevel();
    StepSeconds(0.1f);
    EXPECT_EQ(log.Lines(), Lines{"FinishLineReached"})
        << "no prompt, obstacle or gem between the player and the line";
    StepUntil([&] { return GetPlayer()->EndPointReached(); }, 10.0f, "landing");
    EXPECT_EQ(log.Only("ObstacleReached"), Lines{});
    EXPECT_EQ(log.Only("ActivitySatisfied"), Lines{"ActivitySatisfied"});
}

TEST_F(LevelFlowTest, ForcingARinkFinishTakesThePlayerOffTheLoopAndEndsTheLevel) {
    Prepare(2);
    auto* rink = dynamic_cast<RinkActivity*>(CurrentLevel());
    rink->ForceFinishLevel();
    StepSeconds(0.5f);
    EXPECT_FALSE(GetPlayer()->StageComplete()) << "prepared but not started: nothing";

    Start();
    StepSeconds(1.0f);
    log.Clear();
    rink->ForceFinishLevel();
    // Both checks run before another frame is stepped, so the tween must have stopped and the
    // player been moved within the call itself. The expected place is 6 units to the left of the
    // finish line.
    EXPECT_FALSE(GetPlayer()->PathTween().IsActive());
    EXPECT_EQ(PlayerPosition(),
              rink->CurrentStage()->FinishLine()->Position() + Vector3::Left() * 6.0f);
    StepUntil([&] { return GetPlayer()->EndPointReached(); }, 10.0f, "landing");
    EXPECT_EQ(log.Only("ObstacleReached"), Lines{});
    EXPECT_EQ(log.Only("ActivitySatisfied"), Lines{"ActivitySatisfied"});
}

// The second track stage's second obstacle (body at z = 100) swings the camera to the side
// anchor; its start trigger is met at z = 84.35.
TEST_F(LevelFlowTest, AnObstacleSwingsTheCameraToItsAnchorASecondAfterItsPrompt) {
    Prepare(1);
    Start();
    CameraManager* rig = CameraManager::Instance();
    const Player* player = GetPlayer();
    // Stops on the first frame at or past the trigger. At 20 units a second a frame covers a third
    // of a unit, so the time of the prompt is known to within about one frame.
    StepUntil([&] { return PlayerPosition().z >= 84.35f; }, 10.0f, "prompt");
    StepSeconds(0.9f);
    EXPECT_EQ(rig->Target(), player->CameraPositions()[0].Get());
    EXPECT_FALSE(rig->UsePosLerp()) << "rigid since the spawn";
    // Makes 1.05 s since the prompt; with the check at 0.9 s this brackets the switch at one
    // second.
    StepSeconds(0.15f);
    EXPECT_EQ(rig->Target(), player->CameraPositions()[1].Get());
    EXPECT_TRUE(rig->UsePosLerp());
    EXPECT_TRUE(rig->UseRotLerp());
    EXPECT_EQ(rig->Cam()->FieldOfView(), 60.0f);
    EXPECT_LT(rig->RotationLerpStiffness(), 1.4f) << "a brisk swing";
    StepSeconds(1.6f);
    EXPECT_EQ(rig->RotationLerpStiffness(), 2.0f) << "settled back to the camera's own";
    EXPECT_EQ(rig->PositionLerpStiffness(), 2.0f);
}

TEST_F(LevelFlowTest, AnObstacleLeavesACameraAlreadyOnItsAnchor) {
    Prepare(1);
    Start();
    CameraManager* rig = CameraManager::Instance();
    // Puts the camera on the side anchor beforehand, so the obstacle's switch has nothing to
    // change. Waiting 1.2 s goes past the moment of the switch; smoothing still off and a
    // stiffness still at 2 show that no swing began.
    rig->SetTarget(GetPlayer()->CameraPositions()[1].Get());
    StepUntil([&] { return PlayerPosition().z >= 84.35f; }, 10.0f, "prompt");
    StepSeconds(1.2f);
    EXPECT_FALSE(rig->UsePosLerp());
    EXPECT_EQ(rig->RotationLerpStiffness(), 2.0f);
}

// The level count chooses the kind of level; the movement mode and the presence of a partner are
// what the new skater is expected to have.
struct RespawnCase {
    const char* name;
    int levelsCompleted;
    SkaterBase::MovementMode mode;
    bool partner;
};

class RespawnTest : public LevelFlowTest, public ::testing::WithParamInterface<RespawnCase> {};

TEST_P(RespawnTest, ASkinChangeRespawnsThePlayerAtTheSpawnPointAndAimsTheCameraAtIt) {
    Prepare(GetParam().levelsCompleted);
    // A handle tests false once its object is gone, where a raw pointer would dangle.
    const engine::Handle<Player> old = GetPlayer();
    Partner* partner = GetPartner();
    // The camera smooths again, as after an obstacle's camera switch.
    CameraManager::Instance()->SetUsePosLerp(true);

    GameEvents::Publish(GameEvents::PlayerSkinChanged{});
    EXPECT_FALSE(old) << "the old skater goes at once";
    Player* player = GetPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(PlayerPosition(), CurrentLevel()->CurrentStage()->PlayerSpawn()->Position());
    EXPECT_EQ(player->SkateMovementMode(), GetParam().mode);
    // The partner outlives the change and is linked to the new skater. On a rink both sides are
    // null.
    EXPECT_EQ(player->Partner(), partner);
    EXPECT_EQ(partner != nullptr, GetParam().partner);
    EXPECT_EQ(CameraManager::Instance()->Target(), player->CameraPositions()[0].Get());
    EXPECT_FALSE(CameraManager::Instance()->UsePosLerp());

    Start();
    StepSeconds(5.0f);
    const Vector3 spawn = CurrentLevel()->CurrentStage()->PlayerSpawn()->Position();
    ASSERT_GT(Vector3::Distance(PlayerPosition(), spawn), 50.0f) << "past the first obstacle";

    // During play too; the triggers between the skater and the spawn point stay quiet.
    log.Clear();
    // The skater is now over 50 units down the course, so a respawn that swept it back through the
    // triggers would leave lines in the log.
    GameEvents::Publish(GameEvents::PlayerSkinChanged{});
    StepSeconds(0.2f);
    EXPECT_EQ(PlayerPosition(), spawn);
    EXPECT_EQ(log.Lines(), Lines{});
}

// The case name becomes the end of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, RespawnTest,
    ::testing::Values(RespawnCase{"Track", 1, SkaterBase::MovementMode::Translate, true},
                      RespawnCase{"Rink", 2, SkaterBase::MovementMode::Tween, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
