/*
 * Carries a level from spawning to the scene reload. PrepareLevel spawns the stage first, because
 * the skater needs its spawn point, then the skater, then the partner, which needs the skater's
 * partner point, and calls Activity::Prepare last. Init has to come before that, since it sets the
 * levelIndex SpawnStage reads. The event handlers added here ignore events until the activity is
 * prepared; the start handler clears the totals and sets the skaters going, and the later ones
 * store progress and load the scene again.
 */
#include "gameplay/SkateBaseActivity.h"

#include <fmt/format.h>

#include "core/ConfigLibrary.h"
#include "core/PrefsManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "gameplay/CameraManager.h"
#include "gameplay/LevelDatabase.h"
#include "gameplay/Partner.h"
#include "gameplay/Player.h"
#include "gameplay/Stage.h"
#include "progression/SkinsConfig.h"
#include "services/SDKInitializer.h"

using GameSystem::PrefsManager;

namespace {

// Each won level fills this much of the progress towards the next unlock.
constexpr float kUnlockProgressPerLevel = 0.25f;

// The selected skin, or the first skin of the first character (always owned) when the stored
// selection names none; null only for a catalogue without any skin.
const SkinData* SelectedSkin(const SkinsConfig& skins, std::string_view context) {
    const int characterIndex = PrefsManager::SelectedCharacterIndex();
    const int skinIndex = PrefsManager::SelectedSkinIndex();
    const Person* character = skins.GetCharacter(characterIndex);
    if (const SkinData* skin = character ? character->GetSkin(skinIndex) : nullptr) {
        return skin;
    }
    engine::Log::Error(
        fmt::format("SkinsConfig '{}': the selected skin {} of character {} is not in "
                    "availableCharacters ({} characters{}); the first skin is used",
                    skins.Name(), skinIndex, characterIndex, skins.CharactersCount(),
                    character ? fmt::format(", {} skins", character->Count()) : ""),
        context);
    const Person* first = skins.GetCharacter(0);
    return first ? first->GetSkin(0) : nullptr;
}

}  // namespace

void SkateBaseActivity::Describe(engine::TypeDescription<SkateBaseActivity>& type) {
    type.Field("levelDatabase", &SkateBaseActivity::levelDatabase)
        .Field("partnerTemplate", &SkateBaseActivity::partnerTemplate);
}

void SkateBaseActivity::Init() {
    // Set before the base Init runs, so the index and the zeroed count are already in place for
    // whatever that call sets off.
    levelIndex = GetLevelIndex();
    obstaclesPassed = 0;
    Activity::Init();
}

void SkateBaseActivity::SubscribeToGameEvents() {
    Activity::SubscribeToGameEvents();
    // Evaluated for each event rather than once at subscription, so the handlers can be registered
    // before the level exists and take effect once it is prepared.
    const auto prepared = [this](const auto&) { return IsPrepared(); };
    GameEvents::Receive<GameEvents::AddToWallet>()
        .Where(prepared)
        .Subscribe([this](const auto& evnt) { levelGemsCollected += evnt.Amount; })
        .AddTo(this);
    // The value replaces the stored one, while wallet amounts add up: events of 2 and then 3 leave
    // 3 here but 5 in levelGemsCollected.
    GameEvents::Receive<GameEvents::UpdateMultPointsBar>()
        .Where(prepared)
        .Subscribe([this](const auto& evnt) { levelMultPointsCollected = evnt.Value; })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ObstacleReached>()
        .Where(prepared)
        .Subscribe([this](const auto& evnt) { OnObstacleReached(evnt.Obstacle.Get()); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::FinishLineReached>()
        .Where(prepared)
        .Subscribe([this](const auto&) { OnFinishLineReached(); })
        .AddTo(this);
}

void SkateBaseActivity::OnActivityStart(const GameEvents::ActivityStart& evnt) {
    Activity::OnActivityStart(evnt);
    // Coins earned or spent in the menus while the level waited are not the level's.
    levelGemsCollected = 0;
    levelMultPointsCollected = 0;
    VarnLibrary::SDKInitializer::SendEventSocial(
        "level_started", {{"TotalLevelsCompleted", PrefsManager::LevelsCompleted()}});
    if (Player* skater = player.Get()) {
        skater->Begin();
    }
    // Empty when the level has no partner or SpawnPartner gave up on it; the player then starts
    // alone.
    if (Partner* couple = partner.Get()) {
        couple->Begin();
    }
}

void SkateBaseActivity::OnActivitySatisfied(const GameEvents::ActivitySatisfied& evnt) {
    Activity::OnActivitySatisfied(evnt);
    // Stored before the analytics event is sent, so the event counts this win: with 4 levels
    // completed before, it reports 5.
    PrefsManager::SetLevelsCompleted(PrefsManager::LevelsCompleted() + 1);
    PrefsManager::SetSkinUnlockProgress(PrefsManager::SkinUnlockProgress() +
                                        kUnlockProgressPerLevel);
    const Player* skater = player.Get();
    // Reads one counter through a member pointer and gives 0 when the skater no longer exists, so
    // the event keeps the same set of fields either way.
    const auto count = [skater](int (Player::*counter)() const) {
        return skater ? (skater->*counter)() : 0;
    };
    VarnLibrary::SDKInitializer::SendEventSocial(
        "level_complete", {{"TotalLevelsCompleted", PrefsManager::LevelsCompleted()},
                           {"PerfectSpins", count(&Player::SpinPerfect)},
                           {"FailedSpins", count(&Player::SpinFails)},
                           {"PerfectJumps", count(&Player::JumpPerfect)},
                           {"failedJumps", count(&Player::JumpFails)},
                           {"PerfectCrouches", count(&Player::CrouchPerfect)},
                           {"FailedCrouches", count(&Player::CrouchFails)}});
}

void SkateBaseActivity::OnActivityComplete(const GameEvents::ActivityComplete& evnt) {
    Activity::OnActivityComplete(evnt);
    engine::SceneManager::LoadScene("Game");
}

// Counts without touching the obstacle, which comes out of a handle and may be null; an override
// that uses it has to check first.
void SkateBaseActivity::OnObstacleReached(Obstacle*) {
    ++obstaclesPassed;
}

void SkateBaseActivity::PrepareLevel(MovementMode mode, bool withPartner) {
    // Stored before SpawnStage, which reads it to decide whether the stage must also have a path
    // and holders.
    skaterMovementMode = mode;
    currentStage = SpawnStage();
    if (!currentStage) {
        return;
    }
    // A stage without a skater is of no use, so it is removed, and the handle is cleared so that
    // CurrentStage() reads null from here on.
    if (!SpawnPlayer(mode)) {
        engine::Destroy(currentStage->GetGameObject());
        currentStage.Reset();
        return;
    }
    // SpawnPartner reports its own failures and returns nothing, so a missing partner does not
    // keep the level from being prepared.
    if (withPartner) {
        SpawnPartner(mode);
    }
    Activity::Prepare();
}

Stage* SkateBaseActivity::SpawnStage() {
    if (!levelDatabase || levelDatabase->DynamicStages().empty()) {
        engine::Log::Error(Where() + ": dynamicStages is empty; the level cannot be prepared",
                           Name());
        return nullptr;
    }
    // The index is not checked here: GetLevelIndex has to return one inside the list, which
    // StageIndexOrFallback provides for a list with entries and a fallback of 0 or more.
    LevelDatabase::DynamicStage& entry =
        levelDatabase->DynamicStages()[static_cast<std::size_t>(levelIndex)];
    engine::Log::Info(fmt::format("Spawning level: {}", entry.Name()), Name());
    // The loader has said why a template cannot be loaded.
    const std::shared_ptr<engine::Template> stageTemplate = entry.Load();
    engine::GameObject* root = stageTemplate ? engine::Instantiate(stageTemplate) : nullptr;
    if (!root) {
        return nullptr;
    }
    Stage* stage = root->GetComponent<Stage>();
    // A root without a Stage goes into the same list as missing anchors, so one message covers
    // both cases and names every fault at once, such as "playerSpawn is not set; finishLine is not
    // set".
    std::vector<std::string> faults;
    if (stage) {
        faults = stage->Faults(skaterMovementMode == MovementMode::Tween);
    } else {
        faults.push_back("its root has no Stage");
    }
    if (faults.empty()) {
        return stage;
    }
    std::string reasons;
    for (const std::string& fault : faults) {
        reasons += (reasons.empty() ? "" : "; ") + fault;
    }
    engine::Log::Error(fmt::format("{}: stage '{}' (dynamicStages entry {}) cannot be played: {}",
                                   Where(), entry.Name(), levelIndex, reasons),
                       Name());
    // Removed at once, so that the stage search in SkaterBase::Init cannot pick up a rejected
    // stage later.
    engine::DestroyImmediate(root);
    return nullptr;
}

// Needs a currentStage whose playerSpawn is set, which Stage::Faults has checked by then. On
// failure the previous skater is already gone, so false means the level has no skater at all.
bool SkateBaseActivity::SpawnPlayer(MovementMode mode) {
    // The old skater goes immediately rather than later, so it no longer holds on to its assets
    // when the unload below looks for unused ones.
    if (Player* old = player.Get()) {
        engine::DestroyImmediate(old->GetGameObject());
    }
    engine::Resources::UnloadUnusedAssets();
    const auto skins = ConfigLibrary::GetConfigByType<SkinsConfig>();
    const SkinData* skin = skins ? SelectedSkin(*skins, Name()) : nullptr;
    if (!skin) {
        engine::Log::Error(Where() + ": no skin to spawn the player with", Name());
        return false;
    }
    // A copy of the item shares its cache, so the template loads once.
    DynamicPlayer item = skin->skin;
    const std::shared_ptr<engine::Template> skater = item.Load();
    engine::GameObject* root =
        skater ? engine::Instantiate(skater, currentStage->PlayerSpawn()->Position(),
                                     engine::Quaternion::Identity())
               : nullptr;
    // One test covers a template that did not load, a failed instantiation and a root without a
    // Player; just the last of these leaves an object to destroy.
    Player* spawned = root ? root->GetComponent<Player>() : nullptr;
    if (!spawned) {
        engine::Log::Error(
            fmt::format("SkinsConfig '{}': the skin template '{}' of {} {} has no Player",
                        skins->Name(), item.path, skin->name, skin->index),
            Name());
        if (root) {
            engine::DestroyImmediate(root);
        }
        return false;
    }
    player = spawned;
    // The mode has to be set before Init, which builds the looping path only when it finds Tween.
    spawned->SetSkateMovementMode(mode);
    skaterMovementMode = mode;
    // Hands an existing partner to a replacement skater. On the first spawn there is none yet, and
    // SpawnPartner makes the link instead.
    if (Partner* couple = partner.Get()) {
        spawned->SetPartner(couple);
    }
    spawned->Init();
    AimCameraAtPlayer();
    return true;
}

// Relies on the player SpawnPlayer has just set; PrepareLevel returns before this call when that
// failed.
void SkateBaseActivity::SpawnPartner(MovementMode mode) {
    Player* skater = player.Get();
    if (!partnerTemplate || !skater->PartnerPoint()) {
        engine::Log::Error(Where() +
                               (partnerTemplate ? ": the player has no partnerPoint"
                                                : ": partnerTemplate is not set") +
                               "; the level is played without a partner",
                           Name());
        return;
    }
    engine::GameObject* root = engine::Instantiate(
        partnerTemplate, skater->PartnerPoint()->Position(), engine::Quaternion::Identity());
    Partner* spawned = root ? root->GetComponent<Partner>() : nullptr;
    if (!spawned) {
        engine::Log::Error(fmt::format("{}: partnerTemplate '{}' has no Partner", Where(),
                                       partnerTemplate->Name()),
                           Name());
        if (root) {
            engine::DestroyImmediate(root);
        }
        return;
    }
    // Same order as for the player: the mode is set before Init, and the player is linked to the
    // partner before the partner initialises.
    partner = spawned;
    spawned->SetSkateMovementMode(mode);
    skater->SetPartner(spawned);
    spawned->Init();
}

// The camera sits on the new skater at once: smoothing off, on its first anchor.
void SkateBaseActivity::AimCameraAtPlayer() {
    CameraManager* rig = CameraManager::Instance();
    const Player* skater = player.Get();
    if (!rig) {
        engine::Log::Error(Where() + ": the scene has no CameraManager to follow the player",
                           Name());
        return;
    }
    // Smoothing goes off before the anchors are checked, so it stays off even when the skater has
    // no first anchor and the target is left unchanged.
    rig->SetUsePosLerp(false);
    rig->SetUseRotLerp(false);
    if (skater->CameraPositions().empty() || !skater->CameraPositions()[0]) {
        engine::Log::Error(fmt::format("Player template '{}': cameraPositions is empty; the "
                                       "camera is not moved",
                                       skater->Name()),
                           skater->Name());
        return;
    }
    rig->SetTarget(skater->CameraPositions()[0].Get());
}

int SkateBaseActivity::StageIndexOrFallback(int stored, int fallback) const {
    // Converted to int so that a negative index compares as negative; against an unsigned size, -1
    // would turn into a huge number.
    const int count = levelDatabase ? static_cast<int>(levelDatabase->DynamicStages().size()) : 0;
    // A negative stored index comes from a damaged save; it plays the fallback too.
    if (stored >= 0 && stored < count) {
        return stored;
    }
    // With 10 stages, a stored 12 and a fallback of 3 give 3. With 2 stages the fallback does not
    // fit either, so the error is logged and 1 is returned. An empty database gives 0 without a
    // message, because SpawnStage reports that case.
    if (fallback < count || count == 0) {
        return fallback < count ? fallback : 0;
    }
    engine::Log::Error(fmt::format("{}: dynamicStages has {} stage(s), fewer than the replay "
                                   "stage {} needs; the last stage is replayed",
                                   Where(), count, fallback),
                       Name());
    return count - 1;
}

bool SkateBaseActivity::CanForceFinish() const {
    const Player* skater = player.Get();
    // The skater is tested first because StageComplete is called through it; without a skater the
    // answer is no.
    return skater && IsActive() && !skater->StageComplete();
}

std::string SkateBaseActivity::Where() const {
    return fmt::format("{} (LevelDatabase '{}')", Name(),
                       levelDatabase ? levelDatabase->Name() : "none");
}
