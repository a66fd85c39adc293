/*
 * Registers the engine's and the game's types in the world's type registry and fills in the
 * start-up steps held by its GameStartupSteps service. The steps are only stored here: nothing is
 * initialised until they are called, so the scene need not exist yet when this runs. The
 * leaderboard step searches for its object at that later moment and logs an error if there is
 * none.
 */
#include "game/RegisterGame.h"

#include "core/GameStartupSteps.h"
#include "core/RegisterCoreTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "library/RegisterLibraryTypes.h"
#include "progression/Catalogues.h"
#include "progression/Leaderboard.h"
#include "progression/RegisterProgressionTypes.h"
#include "screens/RegisterScreensTypes.h"
#include "services/RegisterServicesTypes.h"
#include "ui/RegisterUITypes.h"
#include "ui/UIControllerManager.h"

namespace {

// The board sits in its screen, which the controllers have just hidden.
void InitLeaderboard() {
    if (Leaderboard* leaderboard = engine::FindObjectOfType<Leaderboard>(true)) {
        leaderboard->Init();
    } else {
        engine::Log::Error("GameManager: the scene has no Leaderboard", "GameManager");
    }
}

}  // namespace

void RegisterGame(engine::World& world) {
    engine::TypeRegistry& registry = world.Service<engine::TypeRegistry>();
    engine::RegisterEngineTypes(registry);
    RegisterLibraryTypes(registry);
    RegisterCoreTypes(registry);
    RegisterServicesTypes(registry);
    RegisterUITypes(registry);
    RegisterProgressionTypes(registry);
    RegisterGameplayTypes(registry);
    RegisterScreensTypes(registry);

    GameStartupSteps& steps = world.Service<GameStartupSteps>();
    // The lambda captures nothing and binds the name argument, so the step can be called without
    // arguments.
    steps.initUIControllers = [] { InitSceneManager<UIControllerManager>("UIControllerManager"); };
    steps.initLeaderboard = InitLeaderboard;
    steps.configureCatalogues = ConfigureCatalogues;
}
