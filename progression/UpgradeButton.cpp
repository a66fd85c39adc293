/*
 * Sells one upgrade, for coins or for a rewarded video, and keeps the button's labels, icons and
 * pressable state in step with level and wallet. Awake rebuilds the price by replaying the curve
 * up to the stored level; Start then picks the payment and checks the balance. Upgrade either
 * spends coins or opens a video, whose reward calls Upgrade again as free. Level, price and
 * watchAd depend on one another, so the order of the updates matters.
 */
#include "progression/UpgradeButton.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/ConfigLibrary.h"
#include "core/GameEvents.h"
#include "core/PrefsManager.h"
#include "core/Wallet.h"
#include "engine/assets/TypeDescription.h"
#include "engine/kits/AdKit.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdClock.h"
#include "services/Vibrations.h"

using GameSystem::PrefsManager;

namespace {

// Held in 64 bits so that sums and products can be compared with it before they are narrowed to
// the int price.
constexpr std::int64_t kMaxPrice = std::numeric_limits<std::int32_t>::max();

void Show(engine::Component* part, bool shown) {
    if (part) {
        part->GetGameObject()->SetActive(shown);
    }
}

}  // namespace

void UpgradeButton::Describe(engine::TypeDescription<UpgradeButton>& type) {
    type.Field("txtLevel", &UpgradeButton::txtLevel)
        .Field("txtCost", &UpgradeButton::txtCost)
        .Field("iconGem", &UpgradeButton::iconGem)
        .Field("iconAD", &UpgradeButton::iconAD)
        .Field("upgradeType", &UpgradeButton::upgradeType);
}

void UpgradeButton::Awake() {
    upgradeConfig = ConfigLibrary::GetConfigByType<UpgradeConfig>();
    button = GetComponent<engine::Button>();
    if (!upgradeConfig) {
        engine::Log::Error("UpgradeButton: no UpgradeConfig in the ConfigLibrary; nothing is sold",
                           Name());
    } else if (!CostEntry()) {
        engine::Log::Error(
            fmt::format("UpgradeButton: the UpgradeConfig '{}' has no upgradeCosts entry for {}; "
                        "the upgrade is not sold",
                        upgradeConfig->Name(), ToString(upgradeType)),
            Name());
    }
    SetLevel(PrefsManager::GetUpgradeLevel(upgradeType));
    // Each price is built on the one before it.
    for (int lvl = 1; lvl <= level; ++lvl) {
        // CalculateCost adds to the current cost, so the levels have to be replayed in order,
        // starting from 1. Only the level is read from storage, not the price.
        SetCost(CalculateCost(lvl));
    }
    // A frame later, so the level, price and video state of the tap that spent the coins are
    // already set.
    GameEvents::Receive<GameEvents::UpdatedWallet>()
        .DelayFrame(1)
        .Subscribe([this](const auto& evnt) { UpdateInteractable(evnt.Balance); })
        .AddTo(this);
}

void UpgradeButton::Start() {
    CheckForAd();
    UpdateInteractable(WalletBalance());
}

// The checks run from permanent to momentary: not sold, at the cap, video due, then coins and
// bounce. The video check ignores the free flag, so a rewarded call gets past it only because
// watchAd has been cleared beforehand.
void UpgradeButton::Upgrade(bool free) {
    if (!IsSold()) {
        return;
    }
    if (AtCap()) {
        engine::Log::Info(fmt::format("UpgradeButton: {} is at its highest level, {}",
                                      ToString(upgradeType), level),
                          Name());
        return;
    }
    if (watchAd) {
        ShowRewardedVideo();
        return;
    }
    if ((!free && WalletBalance() < cost) || !canUpgrade) {
        return;
    }
    if (!free) {
        GameEvents::Publish(GameEvents::AddToWallet{-cost});
    }
    // The level goes first: SetLevel clamps it, and the stored value, the new price and the "MAX"
    // text are all taken from the result.
    SetLevel(level + 1);
    PrefsManager::SetUpgradeLevel(upgradeType, level);
    SetCost(CalculateCost(level));
    Vibrations::LightVibration();
    // A free upgrade publishes no wallet change here, so the button state is refreshed separately.
    // The routine waits a frame, by which time CheckForAd below has set watchAd.
    if (free) {
        StartRoutine(MakeInteractableNextFrame());
    }
    CheckForAd();
    // Taps during the press's bounce do nothing.
    canUpgrade = false;
    // The callback holds a handle instead of this, because the button may be gone before the
    // bounce ends.
    const engine::Handle<UpgradeButton> self(this);
    engine::Tweens::PunchScale(GetTransform(), engine::Vector3(0.2f, 0.2f, 0.2f), 0.2f, 10, 1.0f)
        .OnComplete([self] {
            if (UpgradeButton* upgrade = self.Get()) {
                upgrade->canUpgrade = true;
            }
        });
}

void UpgradeButton::SetLevel(int value) {
    level = std::clamp(value, 0, upgradeConfig ? upgradeConfig->MAXLevels() : value);
    if (engine::Text* label = txtLevel.Get()) {
        label->SetText(fmt::format("LVL {0}", level));
    }
}

// Clamps to 0 through the largest int, so a price is never negative. The level has to be set
// beforehand, since AtCap decides whether the label shows the number or "MAX".
void UpgradeButton::SetCost(std::int64_t value) {
    cost = static_cast<int>(std::clamp<std::int64_t>(value, 0, kMaxPrice));
    if (engine::Text* label = txtCost.Get()) {
        label->SetText(AtCap() ? kMaxedText : std::to_string(cost));
    }
}

const UpgradeConfig::UpgradeCost* UpgradeButton::CostEntry() const {
    if (!upgradeConfig) {
        return nullptr;
    }
    const auto& costs = upgradeConfig->UpgradeCosts();
    const auto found = std::find_if(costs.begin(), costs.end(), [this](const auto& entry) {
        return entry.type == upgradeType;
    });
    return found == costs.end() ? nullptr : &*found;
}

bool UpgradeButton::IsSold() const {
    return CostEntry() != nullptr;
}

// Returns the previous price plus a step that grows with the level. With baseCost 50 and
// multiplier 0.33, level 1 costs 50; for level 2 the product is 100, scaled to 33 and cut to 30,
// giving 80. It reads cost, so calling it twice for one level would add the step twice if both
// results were stored.
std::int64_t UpgradeButton::CalculateCost(int lvl) const {
    const UpgradeConfig::UpgradeCost* entry = CostEntry();
    if (!entry) {
        return 0;
    }
    if (lvl <= 1) {
        return entry->baseCost;
    }
    // Saturating where a 32-bit product would wrap into a negative price.
    const auto product = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{entry->baseCost} * lvl, std::numeric_limits<std::int32_t>::min(), kMaxPrice));
    // Rounded to even, as the price curve has always been; then down to a multiple of 5.
    const double scaled = std::nearbyint(static_cast<float>(product) * entry->multiplier);
    const double step = std::trunc(scaled / 5.0) * 5.0;
    return std::clamp<double>(static_cast<double>(cost) + step, 0.0,
                              static_cast<double>(kMaxPrice));
}

// At level 3 the video icon replaces price and gem; at level 4 both return. At the cap no video is
// offered, even on a multiple of 3, and only the price label stays, reading "MAX". This only ever
// sets watchAd; the reward callback clears it.
void UpgradeButton::CheckForAd() {
    const bool byVideo = level % kVideoInterval == 0 && !AtCap();
    Show(iconGem.Get(), !byVideo && !AtCap());
    Show(txtCost.Get(), !byVideo);
    Show(iconAD.Get(), byVideo);
    if (byVideo) {
        watchAd = true;
    }
}

void UpgradeButton::UpdateInteractable(std::int64_t balance) {
    if (engine::Button* press = button.Get()) {
        // A due video makes the button pressable whatever the balance.
        press->SetInteractable(IsSold() && !AtCap() && (balance >= cost || watchAd));
    }
}

engine::Routine UpgradeButton::MakeInteractableNextFrame() {
    co_await engine::NextFrame();
    UpdateInteractable(WalletBalance());
}

void UpgradeButton::ShowRewardedVideo() {
    const std::string placement = fmt::format("{0} Upgrade", ToString(upgradeType));
    engine::AdShowRequest request;
    request.placement = placement;
    request.level = level;
    const engine::Handle<UpgradeButton> self(this);
    request.onRewardReceived = [self](const engine::AdReward&) {
        if (UpgradeButton* upgrade = self.Get()) {
            // Cleared before the call, or Upgrade would open another video instead of raising the
            // level.
            upgrade->watchAd = false;
            upgrade->Upgrade(true);
        }
    };
    // Has to happen before the request is moved into ShowRewardedVideo below.
    StopClockWhileShown(request);
    auto& adKit = engine::World::Current().Service<engine::AdKit>();
    adKit.TrackRewardedVideoStart({{"RV Start", placement}, {"Level", level}});
    adKit.ShowRewardedVideo(std::move(request), -1);
}

bool UpgradeButton::AtCap() const {
    return upgradeConfig && level >= upgradeConfig->MAXLevels();
}

// With no wallet the balance counts as 0, so anything with a price above 0 stays out of reach.
std::int64_t UpgradeButton::WalletBalance() const {
    const Wallet* wallet = Wallet::Instance();
    return wallet ? wallet->Balance() : 0;
}
