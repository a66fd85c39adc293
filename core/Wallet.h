#pragma once

#include <cstdint>
#include <memory>

#include "core/GameEvents.h"
#include "core/ILifeCycle.h"
#include "core/Singleton.h"

class GameplayConfig;

// The player's coin balance. Every change arrives as an AddToWallet record and is saved at
// once; graded reactions are paid from the gameplay config's gem values.
class Wallet : public Singleton<Wallet>, public ILifeCycle {
  public:
    std::int64_t Balance() const { return balance; }

    void Init() override;
    void Discard() override {}
    // Stores the balance, never below 0, and announces it with UpdatedWallet.
    void SaveCurrency();

  private:
    void OnAddToWallet(const GameEvents::AddToWallet& evnt);
    void OnShowReaction(const GameEvents::ShowReaction& evnt);
    void InitializeCurrency();

    std::int32_t balance = 0;
    std::shared_ptr<GameplayConfig> gameplayConfig;
};
