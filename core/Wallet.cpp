#include "core/Wallet.h"

#include <algorithm>
#include <limits>

#include "core/ConfigLibrary.h"
#include "core/GameplayConfig.h"
#include "core/PrefsManager.h"
#include "engine/log/Log.h"

using GameSystem::PrefsManager;

namespace {

constexpr std::int64_t kMaxCoins = std::numeric_limits<std::int32_t>::max();

// A 32-bit total that saturates instead of wrapping into negative numbers, which saving would
// turn into 0 and so lose everything.
std::int32_t SaturatingAdd(std::int32_t total, std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        total + amount, std::numeric_limits<std::int32_t>::min(), kMaxCoins));
}

}  // namespace

void Wallet::Init() {
    InitializeSingleton(this, false);
    gameplayConfig = ConfigLibrary::GetConfigByType<GameplayConfig>();
    if (!gameplayConfig) {
        engine::Log::Error("Wallet: no GameplayConfig in the ConfigLibrary; reactions pay 0",
                           Name());
    }
    InitializeCurrency();
    // Tied to the wallet: they end with it, or when the bus is rebuilt at the next scene start.
    GameEvents::Receive<GameEvents::AddToWallet>()
        .Subscribe([this](const auto& data) { OnAddToWallet(data); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ShowReaction>()
        .Subscribe([this](const auto& data) { OnShowReaction(data); })
        .AddTo(this);
}

void Wallet::SaveCurrency() {
    balance = std::max(balance, 0);
    PrefsManager::SetWalletBalance(balance);
    GameEvents::Publish(GameEvents::UpdatedWallet{balance});
}

void Wallet::OnAddToWallet(const GameEvents::AddToWallet& evnt) {
    balance = SaturatingAdd(balance, evnt.Amount);
    // Debits never lower the career total.
    PrefsManager::SetCareerEarnings(SaturatingAdd(
        PrefsManager::CareerEarnings(), std::clamp<std::int64_t>(evnt.Amount, 0, kMaxCoins)));
    SaveCurrency();
}

void Wallet::OnShowReaction(const GameEvents::ShowReaction& evnt) {
    int amount = 0;
    if (gameplayConfig) {
        switch (evnt.index) {
            case 0:
                amount = gameplayConfig->PerfectReactionGemValue();
                break;
            case 1:
                amount = gameplayConfig->GoodReactionGemValue();
                break;
            case 2:
                amount = gameplayConfig->AverageReactionGemValue();
                break;
            default:
                break;
        }
    }
    GameEvents::Publish(GameEvents::AddToWallet{amount});
}

void Wallet::InitializeCurrency() {
    balance = PrefsManager::WalletBalance();
}
