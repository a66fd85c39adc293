/*
 * Runs a rink level on the tweened path and stages its ending. Reaching the last obstacle or
 * forcing the finish leads into EndLevelSequence, which starts the scenery slides, schedules the
 * player's run-out and fixes the camera. Satisfying the activity then moves the stored rink level
 * index on by one.
 */
#include "gameplay/RinkActivity.h"

#include "core/Core.h"
#include "core/PrefsManager.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "gameplay/CameraManager.h"
#include "gameplay/Player.h"
#include "gameplay/Stage.h"

using GameSystem::PrefsManager;

namespace {

constexpr int kReplayStage = 0;
constexpr float kEndHolderSeconds = 1.25f;
// Both slides start together, so the longer one ends at 2.0 seconds, 0.3 before the run-out
// begins.
constexpr float kObstaclesAwaySeconds = 2.0f;
// The player leaves the loop once the scenery has changed.
constexpr float kRunOutDelay = 2.3f;
constexpr float kEndFieldOfView = 60.0f;
// A forced finish puts the player this far left of the finish line.
constexpr float kForcedFinishOffset = 6.0f;

}  // namespace

void RinkActivity::Describe(engine::TypeDescription<RinkActivity>& type) {
    type.Inherit<SkateBaseActivity>();
}

void RinkActivity::Init() {
    SkateBaseActivity::Init();
    engine::Log::Info("RinkActivity has been Initialized.", Name());
}

void RinkActivity::Prepare() {
    PrepareLevel(MovementMode::Tween, false);
}

int RinkActivity::GetLevelIndex() {
    return StageIndexOrFallback(PrefsManager::RinkLevelIndex(), kReplayStage);
}

void RinkActivity::SubscribeToGameEvents() {
    SkateBaseActivity::SubscribeToGameEvents();
    // A skin change respawns the player only once the level is prepared; earlier ones are ignored
    // here.
    GameEvents::Receive<GameEvents::PlayerSkinChanged>()
        .Where([this](const auto&) { return IsPrepared(); })
        .Subscribe([this](const auto&) { SpawnPlayer(MovementMode::Tween); })
        .AddTo(this);
}

void RinkActivity::OnActivitySatisfied(const GameEvents::ActivitySatisfied& evnt) {
    SkateBaseActivity::OnActivitySatisfied(evnt);
    PrefsManager::SetRinkLevelIndex(PrefsManager::RinkLevelIndex() + 1);
}

void RinkActivity::OnObstacleReached(Obstacle* obstacle) {
    // Read before the base handler runs, so the count tested does not yet include this obstacle.
    const bool last = ObstaclesPassed() == kObstaclesBeforeEnd;
    SkateBaseActivity::OnObstacleReached(obstacle);
    if (last) {
        EndLevelSequence();
    }
}

void RinkActivity::ForceFinishLevel() {
    // The lines below use the player, the stage and its finish line without null checks and rely
    // on this test.
    if (!CanForceFinish()) {
        return;
    }
    Player* skater = player.Get();
    if (skater->PathTween()) {
        // A live path tween would go on moving the skater away from the new position.
        skater->PathTween().Kill();
    }
    const engine::Vector3 beside =
        CurrentStage()->FinishLine()->Position() + engine::Vector3::Left() * kForcedFinishOffset;
    // A placement: the triggers between here and the finish line must not fire.
    if (auto* body = skater->GetComponent<engine::Rigidbody>()) {
        body->SetPosition(beside);
    } else {
        skater->GetTransform()->SetPosition(beside);
    }
    EndLevelSequence();
}

void RinkActivity::EndLevelSequence() {
    if (endSequenceStarted) {
        return;
    }
    endSequenceStarted = true;
    Stage* stage = CurrentStage();
    stage->TweenEndHolder(kEndHolderSeconds);
    stage->TweenObstacles(kObstaclesAwaySeconds);
    GameSystem::Core::TimerEvent(kRunOutDelay)
        .Subscribe([this](std::int64_t) {
            // Looked up when the timer fires, since a skin change may have respawned the player
            // meanwhile.
            if (Player* skater = player.Get()) {
                skater->TweenToFinishLine();
            }
        })
        .AddTo(this);
    CameraManager* rig = CameraManager::Instance();
    const Player* skater = player.Get();
    // The camera comes last, so without a rig the slides and the run-out still go ahead.
    if (!rig) {
        return;
    }
    rig->SetLookAtMode(false);
    if (skater && !skater->CameraPositions().empty()) {
        rig->SetTarget(skater->CameraPositions()[0].Get());
    }
    // Turned off first so that the fixed field of view set below can hold.
    rig->SetDynamicFov(false);
    if (engine::Camera* camera = rig->Cam()) {
        camera->SetFieldOfView(kEndFieldOfView);
    }
}
