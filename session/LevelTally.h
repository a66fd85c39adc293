#pragma once

#include <vector>

#include "core/GameEvents.h"
#include "engine/base/Subscription.h"
#include "session/LevelSummary.h"

namespace engine {
class World;
}

namespace session {

// Sums up each level a world plays from what its game publishes: a level runs from the
// ActivityPrepare of its scene to the ActivityComplete that ends it. Reads the records as
// they are published, before anyone receives them, and changes nothing.
class LevelTally {
  public:
    explicit LevelTally(engine::World& world);

    // The levels ended so far, in order.
    const std::vector<LevelSummary>& Ended() const { return ended_; }
    // The level under way, as far as it has come.
    const LevelSummary& Current() const { return current_; }

  private:
    enum class Phase { Preparing, Skating, Landed };

    void OnRecord(const GameEvents::RecordRef& record);
    void Finish();

    engine::World& world_;
    LevelSummary current_;
    Phase phase_ = Phase::Preparing;
    double startedAt_ = 0.0;
    // The move the obstacle (or the partner) being graded asks for.
    int gradedMove_ = -1;
    std::vector<LevelSummary> ended_;
    engine::Subscription records_;
    engine::Subscription rewarded_;
    engine::Subscription interstitials_;
};

}  // namespace session
