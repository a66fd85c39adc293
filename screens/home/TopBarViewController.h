#pragma once

#include <cstdint>

#include "core/GameEvents.h"
#include "engine/loop/Routine.h"
#include "screens/home/TopBarView.h"
#include "ui/UIController.h"

// Shows the coin balance, rolling the number up or down to each new balance.
class TopBarViewController : public UIController<TopBarView> {
  public:
    static constexpr float kRollSeconds = 0.25f;

    static void Describe(engine::TypeDescription<TopBarViewController>& type);

    void Init() override;

  protected:
    void SubscribeToGameEvents() override;

  private:
    void OnUpdateWallet(const GameEvents::UpdatedWallet& evnt);
    void RollTo(std::int64_t value);
    // Waits for the scene's wallet, then rolls to its balance.
    engine::Routine ShowFirstBalance();
    engine::Routine ScoreUpdateSequence(std::int64_t value);
    // The number the label shows now.
    std::int64_t ShownNumber() const;

    engine::RoutineHandle scoreRoutine;
};
