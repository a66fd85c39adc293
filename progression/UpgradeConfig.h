#pragma once

#include <cstdint>
#include <vector>

#include "core/UpgradeType.h"
#include "engine/assets/Asset.h"

namespace engine {
template <class T>
class TypeDescription;
}

// The rules of the upgrades sold for coins: level cap, cost curves and effect strengths.
class UpgradeConfig : public engine::Asset {
  public:
    using UpgradeType = ::UpgradeType;

    // The price curve of one upgrade type.
    struct UpgradeCost {
        UpgradeType type = UpgradeType::None;
        std::int32_t baseCost = 0;
        float multiplier = 0.0f;

        static void Describe(engine::TypeDescription<UpgradeCost>& type);
    };

    static void Describe(engine::TypeDescription<UpgradeConfig>& type);

    int MAXLevels() const { return maxLevels; }
    int RewardedAdUpgradeInterval() const { return rewardedAdUpgradeInterval; }
    const std::vector<UpgradeCost>& UpgradeCosts() const { return upgradeCosts; }
    // Seconds each Accuracy level adds to every reaction window.
    float Accuracy() const { return accuracy; }
    float BlueGemPct() const { return blueGemPct; }
    float GoldGemPct() const { return goldGemPct; }
    float OfflineEarnings() const { return static_cast<float>(offlineEarnings); }

  private:
    std::int32_t maxLevels = 20;
    std::int32_t rewardedAdUpgradeInterval = 3;
    std::vector<UpgradeCost> upgradeCosts;
    float accuracy = 0.0f;
    float blueGemPct = 0.0f;
    float goldGemPct = 0.0f;
    std::int32_t offlineEarnings = 0;
};
