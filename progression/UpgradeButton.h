#pragma once

#include <cstdint>
#include <memory>

#include "core/UpgradeType.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "progression/UpgradeConfig.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T>
class TypeDescription;
}  // namespace engine

// One upgrade on the home screen: shows its level and price, takes the coins, raises and
// stores the level; every third level asks for a rewarded video instead of coins. At the
// level cap a tap is refused and the price reads "MAX".
class UpgradeButton : public engine::Component {
  public:
    // Every level that is a multiple of this is bought by watching a video.
    static constexpr int kVideoInterval = 3;
    static constexpr const char* kMaxedText = "MAX";

    static void Describe(engine::TypeDescription<UpgradeButton>& type);

    engine::Text* TxtLevel() const { return txtLevel.Get(); }
    engine::Text* TxtCost() const { return txtCost.Get(); }
    ::UpgradeType UpgradeType() const { return upgradeType; }
    int Level() const { return level; }
    int Cost() const { return cost; }
    // The next upgrade needs a rewarded video.
    bool WatchAd() const { return watchAd; }

    // free: paid by a rewarded video rather than coins.
    void Upgrade(bool free);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void SetLevel(int value);
    void SetCost(std::int64_t value);
    // The price of buying level lvl, from the price before it.
    std::int64_t CalculateCost(int lvl) const;
    // The price curve of this button's upgrade; null when the config has none.
    const UpgradeConfig::UpgradeCost* CostEntry() const;
    // Sold at all: the config and its price curve are there.
    bool IsSold() const;
    void UpdateInteractable(std::int64_t balance);
    void CheckForAd();
    void ShowRewardedVideo();
    bool AtCap() const;
    std::int64_t WalletBalance() const;
    engine::Routine MakeInteractableNextFrame();

    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::Text> txtCost;
    engine::Handle<engine::Image> iconGem;
    engine::Handle<engine::Image> iconAD;
    ::UpgradeType upgradeType = ::UpgradeType::None;
    int level = 1;
    int cost = 0;
    std::shared_ptr<UpgradeConfig> upgradeConfig;
    engine::Handle<engine::Button> button;
    bool canUpgrade = true;
    bool watchAd = false;
};
