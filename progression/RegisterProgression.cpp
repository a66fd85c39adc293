/*
 * Registers the progression structs and config assets, then hands ConfigureCatalogues to the
 * GameStartupSteps service of the world that is current at the time of the call. Nothing is
 * configured during registration itself: the catalogues are looked up in the ConfigLibrary only
 * when that step runs.
 */
#include "progression/RegisterProgression.h"

#include "core/ConfigLibrary.h"
#include "core/GameStartupSteps.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "progression/DynamicPlayer.h"
#include "progression/Person.h"
#include "progression/SkinData.h"
#include "progression/SkinsConfig.h"
#include "progression/TrickData.h"
#include "progression/TricksConfig.h"
#include "progression/UpgradeConfig.h"

namespace {

// The first skin and the first trick of each move type are owned before any screen or level
// reads them.
void ConfigureCatalogues() {
    // The two catalogues are handled independently: if this one is missing, the error is logged
    // and the tricks below are still configured.
    if (auto skins = ConfigLibrary::GetConfigByType<SkinsConfig>()) {
        skins->ConfigureSkins();
    } else {
        engine::Log::Error("Start-up: no SkinsConfig in the ConfigLibrary; no skin is unlocked");
    }
    if (auto tricks = ConfigLibrary::GetConfigByType<TricksConfig>()) {
        tricks->ConfigureTricks();
    } else {
        engine::Log::Error("Start-up: no TricksConfig in the ConfigLibrary; no trick is unlocked");
    }
}

}  // namespace

void RegisterProgression(engine::TypeRegistry& registry) {
    registry.RegisterStruct<DynamicPlayer>("DynamicPlayer");
    registry.RegisterStruct<SkinData>("SkinData");
    registry.RegisterStruct<Person>("Person");
    registry.RegisterStruct<TrickData>("TrickData");
    registry.RegisterStruct<UpgradeConfig::UpgradeCost>("UpgradeConfig.UpgradeCost");
    registry.RegisterAsset<SkinsConfig>("SkinsConfig");
    registry.RegisterAsset<TricksConfig>("TricksConfig");
    registry.RegisterAsset<UpgradeConfig>("UpgradeConfig");

    // This assigns the step, so a function set here earlier is replaced, not chained.
    engine::World::Current().Service<GameStartupSteps>().configureCatalogues = ConfigureCatalogues;
}
