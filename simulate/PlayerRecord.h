#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/BotProfile.h"
#include "session/LevelSummary.h"

namespace simulate {

// One level of one player as the simulation keeps it: whole numbers only, so what is written to
// levels.csv reads back exactly and a merge computes the very same summary.
struct LevelRow {
    int level = 0;
    std::string stage;
    std::string kind;
    std::array<session::MoveGrades, 3> grades{};
    int coins = 0;
    int reward = 0;
    int spent = 0;
    int balance = 0;
    int multiplier = 1;
    int maxMultiplier = 1;
    // Accuracy, gem value, offline earnings.
    std::array<int, 3> upgrades{};
    int skinsOwned = 0;
    int tricksOwned = 0;
    int rewardedVideos = 0;
    int interstitials = 0;
    // Game time from the start of the level to the landing, in hundredths of a second.
    std::int64_t centiseconds = 0;

    friend bool operator==(const LevelRow&, const LevelRow&) = default;
};

LevelRow ToRow(const session::LevelSummary& level);

// One simulated player: who it was and the levels it played, in order. A player whose level
// did not end in time has fewer levels, and `stuck` says why.
struct PlayerRecord {
    int number = 0;
    std::uint32_t seed = 0;
    session::BotKind bot = session::BotKind::Human;
    std::vector<LevelRow> levels;
    std::string stuck;

    bool Finished() const { return stuck.empty(); }
    // The first level after which the player owned more skins or tricks than after its first:
    // nothing can be unlocked in the first level (its end fills a quarter of the progress).
    std::optional<int> FirstUnlockLevel() const;

    friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

}  // namespace simulate
