/*
 * Specialises the base activity for levels whose player moves in Translate mode. The stored track
 * index links the overrides: it picks the stage to play, and a satisfied activity raises it by
 * one. Init, SubscribeToGameEvents and OnActivitySatisfied run the base version first and then add
 * their own step.
 */
#include "gameplay/TrackActivity.h"

#include "core/PrefsManager.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "gameplay/Player.h"
#include "gameplay/Stage.h"

using GameSystem::PrefsManager;

namespace {

// Played when the stored index is past the last stage: the first is the onboarding stage.
constexpr int kReplayStage = 1;

}  // namespace

void TrackActivity::Describe(engine::TypeDescription<TrackActivity>& type) {
    type.Inherit<SkateBaseActivity>();
}

void TrackActivity::Init() {
    SkateBaseActivity::Init();
    engine::Log::Info("TrackActivity has been Initialized.", Name());
}

void TrackActivity::Prepare() {
    PrepareLevel(MovementMode::Translate, true);
}

int TrackActivity::GetLevelIndex() {
    // The fallback affects only the returned value; the stored index is left alone and may keep
    // counting past the last stage.
    return StageIndexOrFallback(PrefsManager::TrackLevelIndex(), kReplayStage);
}

void TrackActivity::SubscribeToGameEvents() {
    SkateBaseActivity::SubscribeToGameEvents();
    // Skin changes that arrive before the level is prepared are dropped by the filter.
    GameEvents::Receive<GameEvents::PlayerSkinChanged>()
        .Where([this](const auto&) { return IsPrepared(); })
        .Subscribe([this](const auto&) { SpawnPlayer(MovementMode::Translate); })
        .AddTo(this);
}

void TrackActivity::OnActivitySatisfied(const GameEvents::ActivitySatisfied& evnt) {
    SkateBaseActivity::OnActivitySatisfied(evnt);
    // Each event advances the index once, so 4 becomes 5; a repeated event for the same level
    // would skip a stage.
    PrefsManager::SetTrackLevelIndex(PrefsManager::TrackLevelIndex() + 1);
}

void TrackActivity::ForceFinishLevel() {
    // Player and stage are dereferenced unchecked below, so this test has to come first.
    if (!CanForceFinish()) {
        return;
    }
    Player* skater = player.Get();
    const engine::Vector3 finish = CurrentStage()->FinishLine()->Position();
    // A placement: the triggers between here and the finish must not fire.
    if (auto* body = skater->GetComponent<engine::Rigidbody>()) {
        body->SetPosition(finish);
    } else {
        skater->GetTransform()->SetPosition(finish);
    }
}
