/*
 * Registers the progression structs, assets and components in one call. It repeats the
 * registrations of RegisterProgression and RegisterLeaderboardTypes and adds UpgradeButton, but
 * sets no start-up step, so calling it does not arrange for the catalogues to be configured.
 */
#include "progression/RegisterProgressionTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "progression/DynamicPlayer.h"
#include "progression/LBRow.h"
#include "progression/Leaderboard.h"
#include "progression/LeaderboardView.h"
#include "progression/LeaderboardViewController.h"
#include "progression/Person.h"
#include "progression/SkinData.h"
#include "progression/SkinsConfig.h"
#include "progression/TrickData.h"
#include "progression/TricksConfig.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeConfig.h"

void RegisterProgressionTypes(engine::TypeRegistry& registry) {
    registry.RegisterStruct<DynamicPlayer>("DynamicPlayer");
    registry.RegisterStruct<SkinData>("SkinData");
    registry.RegisterStruct<Person>("Person");
    registry.RegisterStruct<TrickData>("TrickData");
    // The nested struct is registered under a dotted name that includes its owner;
    // RegisterProgression uses the same string, and the two have to stay equal.
    registry.RegisterStruct<UpgradeConfig::UpgradeCost>("UpgradeConfig.UpgradeCost");
    registry.RegisterAsset<SkinsConfig>("SkinsConfig");
    registry.RegisterAsset<TricksConfig>("TricksConfig");
    registry.RegisterAsset<UpgradeConfig>("UpgradeConfig");

    registry.RegisterComponent<LBRow>("LBRow");
    registry.RegisterComponent<Leaderboard>("Leaderboard");
    registry.RegisterComponent<LeaderboardView>("LeaderboardView");
    registry.RegisterComponent<LeaderboardViewController>("LeaderboardViewController");
    registry.RegisterComponent<UpgradeButton>("UpgradeButton");
}
