#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "simulate/PlayerRecord.h"

namespace simulate {

// What is summed up per level, in the order summary.json and the report list them.
enum class Metric {
    Balance,
    Coins,
    Reward,
    Spent,
    Multiplier,
    Accuracy,
    GemValue,
    OfflineEarnings,
    SkinsOwned,
    TricksOwned,
    RewardedVideos,
    Interstitials,
    Seconds,
};
inline constexpr int kMetrics = 13;
std::string_view NameOf(Metric metric);

// Percentiles by nearest rank (always a value some player had) and the mean; seconds are kept in
// hundredths like the rows.
struct Distribution {
    int count = 0;
    std::int64_t p10 = 0;
    std::int64_t p25 = 0;
    std::int64_t p50 = 0;
    std::int64_t p75 = 0;
    std::int64_t p90 = 0;
    double mean = 0.0;
};

// The n-th level every player played that far.
struct LevelSummaryStats {
    int level = 0;
    std::array<Distribution, kMetrics> metrics{};

    const Distribution& Of(Metric metric) const { return metrics[static_cast<int>(metric)]; }
};

struct StageStats {
    std::string kind;
    int levels = 0;
    int maxMultiplier = 1;
    // Levels of this stage by the multiplier reached.
    std::map<int, int> multipliers;
};

struct Summary {
    int players = 0;
    int stuckPlayers = 0;
    std::int64_t levelsPlayed = 0;
    std::vector<LevelSummaryStats> levels;
    // By stage name.
    std::map<std::string, StageStats> stages;
    // Players by the level of their first unlock, and those with none.
    std::map<int, int> firstUnlocks;
    int neverUnlocked = 0;
};

// Sums up players given in order of their numbers; the same players give the same summary,
// whichever threads or shards played them.
class SummaryBuilder {
  public:
    void Add(const PlayerRecord& player);
    Summary Build() const;

  private:
    Summary summary_;
    // By level index, then metric: every player's value.
    std::vector<std::array<std::vector<std::int64_t>, kMetrics>> values_;
};

}  // namespace simulate
