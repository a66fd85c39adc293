#include "game/RegisterGame.h"

#include "core/GameStartupSteps.h"
#include "core/RegisterCoreTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/loop/World.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "library/RegisterLibraryTypes.h"
#include "progression/Catalogues.h"
#include "progression/RegisterProgressionTypes.h"
#include "services/RegisterServicesTypes.h"
#include "ui/RegisterUITypes.h"
#include "ui/UIControllerManager.h"

void RegisterGame(engine::World& world) {
    engine::TypeRegistry& registry = world.Service<engine::TypeRegistry>();
    engine::RegisterEngineTypes(registry);
    RegisterLibraryTypes(registry);
    RegisterCoreTypes(registry);
    RegisterServicesTypes(registry);
    RegisterUITypes(registry);
    RegisterProgressionTypes(registry);
    RegisterGameplayTypes(registry);

    GameStartupSteps& steps = world.Service<GameStartupSteps>();
    steps.initUIControllers = [] { InitSceneManager<UIControllerManager>("UIControllerManager"); };
    steps.configureCatalogues = ConfigureCatalogues;
}
