/*
 * Brings the scene up in two phases that share the world's services, the saved level count and the
 * event bus. Awake rebuilds the bus and then initialises the managers, so that what Start
 * publishes has a broker to travel through. Start turns the count into an activity by way of the
 * LevelSelectionConfig and the authored pairs, and announces it before the home screen or the
 * first level.
 */
#include "core/GameManager.h"

#include <fmt/format.h>

#include "core/ActivityManager.h"
#include "core/ConfigLibrary.h"
#include "core/GameEvents.h"
#include "core/GameStartupSteps.h"
#include "core/LevelSelectionConfig.h"
#include "core/PrefsManager.h"
#include "core/Wallet.h"
#include "engine/assets/TypeDescription.h"
#include "engine/kits/AdKit.h"
#include "engine/kits/AdMediation.h"
#include "engine/log/Log.h"
#include "engine/scene/Objects.h"

using GameSystem::PrefsManager;

namespace {

void Run(const std::function<void()>& step) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (step) {
        step();
    }
}

}  // namespace

GameManager::ActivityLevelDatabase::ActivityLevelDatabase(
    ::Activity* activity, std::shared_ptr<::LevelDatabase> levelDatabase)
    : activity(activity), levelDatabase(std::move(levelDatabase)) {}

void GameManager::ActivityLevelDatabase::Describe(
    engine::TypeDescription<ActivityLevelDatabase>& type) {
    type.Field("activity", &ActivityLevelDatabase::activity);
}

void GameManager::Describe(engine::TypeDescription<GameManager>& type) {
    type.Field("activityLevelDatabase", &GameManager::activityLevelDatabase);
}

// Runs before any other component of the scene subscribes: the configs must be registered
// before the controllers, activities and wallet read them in their Init.
void GameManager::Awake() {
    // Has to come first: it replaces the broker, so a subscription made by any step below would be
    // lost if this ran later.
    GameEvents::Init();
    if (PrefsManager::PlayerName().empty()) {
        PrefsManager::SetPlayerName("Player");
    }
    const GameStartupSteps& steps = engine::World::Current().Service<GameStartupSteps>();
    InitSceneManager<ConfigLibrary>("ConfigLibrary");
    Run(steps.initUIControllers);
    InitSceneManager<ActivityManager>("ActivityManager");
    InitSceneManager<Wallet>("Wallet");
    Run(steps.initLeaderboard);
}

void GameManager::Start() {
    const GameStartupSteps& steps = engine::World::Current().Service<GameStartupSteps>();
    // Comes before the publishes below, so their handlers run after the catalogues are configured.
    Run(steps.configureCatalogues);
    ShowBannerAdvert();

    const int levelsCompleted = PrefsManager::LevelsCompleted();
    // The chosen activity prepares its level during this publish.
    GameEvents::Publish(
        GameEvents::ActivityPrepare{GetActivityFromSelectionConfig(levelsCompleted)});
    if (levelsCompleted != 0) {
        GameEvents::Publish(GameEvents::ShowHome{});
    } else {
        GameEvents::Publish(GameEvents::OBSetup{});
        GameEvents::Publish(GameEvents::ActivityStart{});
    }
    // Sent last on both paths, with the count read before the first publish, even if a handler has
    // changed the save since.
    GameEvents::Publish(GameEvents::EndLevelText{levelsCompleted});
}

void GameManager::ShowBannerAdvert() {
    auto createAndShow = [] {
        auto& adKit = engine::World::Current().Service<engine::AdKit>();
        adKit.CreateBanner(engine::BannerPosition::BottomCenter);
        adKit.ShowBanner();
    };
    auto& mediation = engine::World::Current().Service<engine::AdMediation>();
    if (mediation.IsInitialized()) {
        createAndShow();
        return;
    }
    // Tied to this scene's manager: a reload before the SDK is ready must not leave a second
    // handler behind that would create a second banner.
    mediation.OnSdkInitialized()
        .First()
        .Subscribe([createAndShow](const engine::AdSdkInitialized&) { createAndShow(); })
        .AddTo(this);
}

::Activity* GameManager::GetActivityFromSelectionConfig(int index) {
    const auto config = ConfigLibrary::GetConfigByType<LevelSelectionConfig>();
    if (!config) {
        engine::Log::Error("GameManager: no LevelSelectionConfig in the ConfigLibrary", Name());
        return nullptr;
    }
    // With minIndex 1, maxIndex 4 and five levels completed, 5 mod 5 gives 0, which is swapped for
    // minIndex, so entry 1 is played; with none completed, entry 0 stays.
    const std::optional<int> selection =
        config->SelectionIndex(index, PrefsManager::LevelsCompleted());
    if (!selection) {
        return nullptr;
    }
    const std::shared_ptr<LevelDatabase>& entry = config->LevelSelectionList()[*selection];
    for (const ActivityLevelDatabase& pair : activityLevelDatabase) {
        // Compares the pointers, not the contents of the databases, and the first match wins. The
        // check on entry keeps an empty list slot from matching a pair that has no database.
        if (entry && pair.LevelDatabase() == entry) {
            return pair.Activity();
        }
    }
    engine::Log::Error(
        fmt::format("GameManager: no activity plays entry {} of the level selection", *selection),
        Name());
    return nullptr;
}
