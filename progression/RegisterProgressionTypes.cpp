#include "progression/RegisterProgressionTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "progression/DynamicPlayer.h"
#include "progression/Person.h"
#include "progression/SkinData.h"
#include "progression/SkinsConfig.h"
#include "progression/TrickData.h"
#include "progression/TricksConfig.h"
#include "progression/UpgradeConfig.h"

void RegisterProgressionTypes(engine::TypeRegistry& registry) {
    registry.RegisterStruct<DynamicPlayer>("DynamicPlayer");
    registry.RegisterStruct<SkinData>("SkinData");
    registry.RegisterStruct<Person>("Person");
    registry.RegisterStruct<TrickData>("TrickData");
    registry.RegisterStruct<UpgradeConfig::UpgradeCost>("UpgradeConfig.UpgradeCost");
    registry.RegisterAsset<SkinsConfig>("SkinsConfig");
    registry.RegisterAsset<TricksConfig>("TricksConfig");
    registry.RegisterAsset<UpgradeConfig>("UpgradeConfig");
}
