/*
 * Binds the upgrade rules and their nested price curves to field names used by content. The level
 * cap and the curves feed UpgradeButton.
 */
#include "progression/UpgradeConfig.h"

#include "engine/assets/TypeDescription.h"

// UpgradeButton takes the first entry whose type matches its own, so a second curve for the same
// type has no effect there.
void UpgradeConfig::UpgradeCost::Describe(engine::TypeDescription<UpgradeCost>& type) {
    type.Field("type", &UpgradeCost::type)
        .Field("baseCost", &UpgradeCost::baseCost)
        .Field("multiplier", &UpgradeCost::multiplier);
}

void UpgradeConfig::Describe(engine::TypeDescription<UpgradeConfig>& type) {
    type.Field("maxLevels", &UpgradeConfig::maxLevels)
        .Field("rewardedAdUpgradeInterval", &UpgradeConfig::rewardedAdUpgradeInterval)
        .Field("upgradeCosts", &UpgradeConfig::upgradeCosts)
        .Field("accuracy", &UpgradeConfig::accuracy)
        .Field("blueGemPct", &UpgradeConfig::blueGemPct)
        .Field("goldGemPct", &UpgradeConfig::goldGemPct)
        .Field("offlineEarnings", &UpgradeConfig::offlineEarnings);
}
