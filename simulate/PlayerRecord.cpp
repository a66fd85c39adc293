/*
 * Turns a level summary of the session into the row that is stored, and finds a player's first
 * unlock from such rows.
 */
#include "simulate/PlayerRecord.h"

#include <cmath>

namespace simulate {

LevelRow ToRow(const session::LevelSummary& level) {
    LevelRow row;
    row.level = level.level;
    row.stage = level.stage;
    row.kind = level.kind;
    row.grades = level.grades;
    row.coins = level.coins;
    row.reward = level.reward;
    row.spent = level.spent;
    row.balance = level.balance;
    row.multiplier = level.Multiplier();
    // One more than the points: 3 points give a highest multiplier of 4.
    row.maxMultiplier = level.maxMultiplierPoints + 1;
    row.upgrades = level.upgrades;
    row.skinsOwned = level.skinsOwned;
    row.tricksOwned = level.tricksOwned;
    row.rewardedVideos = level.rewardedVideos;
    row.interstitials = level.interstitials;
    // Rounded, not cut off: 0.29 * 100.0 lands just below 29 in floating point and would lose a
    // hundredth.
    row.centiseconds = std::llround(level.gameSeconds * 100.0);
    return row;
}

std::optional<int> PlayerRecord::FirstUnlockLevel() const {
    if (levels.empty()) {
        return std::nullopt;
    }
    const LevelRow& first = levels.front();
    for (const LevelRow& row : levels) {
        // Compares with the first row, not the previous one: skin counts 1, 1, 2 return the third
        // row's level.
        if (row.skinsOwned > first.skinsOwned || row.tricksOwned > first.tricksOwned) {
            return row.level;
        }
    }
    return std::nullopt;
}

}  // namespace simulate
