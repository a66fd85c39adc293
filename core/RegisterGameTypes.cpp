/*
 * Binds text names to the core enums, a level database struct, the config assets and the manager
 * components in the registry it is given, so content can refer to them by those strings. It then
 * passes the same registry on, so that the progression and gameplay modules can add their own
 * types.
 */
#include "core/RegisterGameTypes.h"

#include "core/ActivityManager.h"
#include "core/AnimType.h"
#include "core/ConfigLibrary.h"
#include "core/GameManager.h"
#include "core/GameplayConfig.h"
#include "core/LevelSelectionConfig.h"
#include "core/UpgradeType.h"
#include "core/Wallet.h"
#include "engine/assets/TypeRegistry.h"
#include "gameplay/RegisterGameplayTypes.h"
#include "progression/RegisterProgression.h"
#include "ui/UIControllerManager.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    // The strings are what content spells, so renaming one breaks content that uses it even though
    // the C++ enum still compiles.
    registry.RegisterEnum<AnimType>("AnimType", {{"None", AnimType::None},
                                                 {"Spin", AnimType::Spin},
                                                 {"Jump", AnimType::Jump},
                                                 {"Down", AnimType::Down}});
    registry.RegisterEnum<UpgradeType>("UpgradeType",
                                       {{"None", UpgradeType::None},
                                        {"Accuracy", UpgradeType::Accuracy},
                                        {"GemValue", UpgradeType::GemValue},
                                        {"OfflineEarnings", UpgradeType::OfflineEarnings}});
    // A nested type, registered under its bare name without the GameManager qualifier.
    registry.RegisterStruct<GameManager::ActivityLevelDatabase>("ActivityLevelDatabase");

    registry.RegisterAsset<GameplayConfig>("GameplayConfig");
    registry.RegisterAsset<LevelSelectionConfig>("LevelSelectionConfig");

    registry.RegisterComponent<GameManager>("GameManager");
    registry.RegisterComponent<ConfigLibrary>("ConfigLibrary");
    registry.RegisterComponent<UIControllerManager>("UIControllerManager");
    registry.RegisterComponent<ActivityManager>("ActivityManager");
    registry.RegisterComponent<Wallet>("Wallet");

    RegisterProgression(registry);
    RegisterGameplayTypes(registry);
}
