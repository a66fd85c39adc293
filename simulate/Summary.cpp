/*
 * Collects the values of each level across players and reduces them to percentiles and means, next
 * to counts by stage and of first unlocks. Adding a player only stores values and updates
 * counters; the sorting waits until the summary is built. Metrics are addressed by position, so
 * the name table, the row conversion and the Metric values must share one order.
 */
#include "simulate/Summary.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace simulate {
namespace {

constexpr std::array<std::string_view, kMetrics> kMetricNames = {
    "balance",        "coins",         "reward",          "spent",      "multiplier",
    "accuracy",       "gemValue",      "offlineEarnings", "skinsOwned", "tricksOwned",
    "rewardedVideos", "interstitials", "seconds"};

// Follows the order of kMetricNames. The last entry holds hundredths of a second although its name
// is "seconds".
std::array<std::int64_t, kMetrics> ValuesOf(const LevelRow& row) {
    return {row.balance,        row.coins,         row.reward,      row.spent,      row.multiplier,
            row.upgrades[0],    row.upgrades[1],   row.upgrades[2], row.skinsOwned, row.tricksOwned,
            row.rewardedVideos, row.interstitials, row.centiseconds};
}

// The smallest value with at least `percent` of the values at or below it.
std::int64_t NearestRank(const std::vector<std::int64_t>& sorted, int percent) {
    // Adding 99 rounds the division up: for 10 values, 25 percent gives (250 + 99) / 100 = 3, the
    // third smallest. The list must be sorted and not empty.
    const std::size_t rank = (sorted.size() * static_cast<std::size_t>(percent) + 99) / 100;
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

// Takes its own copy, since it sorts the values.
Distribution Distribute(std::vector<std::int64_t> values) {
    Distribution distribution;
    distribution.count = static_cast<int>(values.size());
    // NearestRank would read past an empty list and the mean would divide by zero, so the defaults
    // with a count of 0 are returned.
    if (values.empty()) {
        return distribution;
    }
    // An integer sum: the mean does not depend on the order the values came in.
    const std::int64_t sum = std::accumulate(values.begin(), values.end(), std::int64_t{0});
    std::sort(values.begin(), values.end());
    distribution.p10 = NearestRank(values, 10);
    distribution.p25 = NearestRank(values, 25);
    distribution.p50 = NearestRank(values, 50);
    distribution.p75 = NearestRank(values, 75);
    distribution.p90 = NearestRank(values, 90);
    distribution.mean = static_cast<double>(sum) / static_cast<double>(values.size());
    return distribution;
}

}  // namespace

std::string_view NameOf(Metric metric) {
    return kMetricNames[static_cast<std::size_t>(metric)];
}

void SummaryBuilder::Add(const PlayerRecord& player) {
    ++summary_.players;
    summary_.stuckPlayers += player.Finished() ? 0 : 1;
    summary_.levelsPlayed += static_cast<std::int64_t>(player.levels.size());
    // Grows to the longest player seen. Players with fewer levels add nothing to the later ones,
    // so the counts can shrink from level to level.
    if (values_.size() < player.levels.size()) {
        values_.resize(player.levels.size());
    }
    for (std::size_t i = 0; i < player.levels.size(); ++i) {
        const LevelRow& row = player.levels[i];
        const auto values = ValuesOf(row);
        for (std::size_t metric = 0; metric < values.size(); ++metric) {
            values_[i][metric].push_back(values[metric]);
        }
        // The first row of a stage creates its entry; the kind is taken from the latest row.
        StageStats& stage = summary_.stages[row.stage];
        stage.kind = row.kind;
        ++stage.levels;
        stage.maxMultiplier = std::max(stage.maxMultiplier, row.maxMultiplier);
        ++stage.multipliers[row.multiplier];
    }
    if (const std::optional<int> level = player.FirstUnlockLevel()) {
        ++summary_.firstUnlocks[*level];
    } else {
        ++summary_.neverUnlocked;
    }
}

// Works on a copy and leaves the collected values alone, so it can be called again after more
// players.
Summary SummaryBuilder::Build() const {
    Summary summary = summary_;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        LevelSummaryStats level;
        // Position 0 is level 1: the number comes from the place in the player's list, not from
        // the row's own level field.
        level.level = static_cast<int>(i) + 1;
        for (std::size_t metric = 0; metric < values_[i].size(); ++metric) {
            level.metrics[metric] = Distribute(values_[i][metric]);
        }
        summary.levels.push_back(level);
    }
    return summary;
}

}  // namespace simulate
