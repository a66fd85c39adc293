#pragma once

#include <array>
#include <string>
#include <vector>

namespace session {

// How the presses of one move were graded in a level.
struct MoveGrades {
    int perfect = 0;
    int good = 0;
    // Average, a stumble included.
    int average = 0;
    int fall = 0;

    friend bool operator==(const MoveGrades&, const MoveGrades&) = default;
};

// One level as played: what it was, how each move went, what it paid and what the player owns
// afterwards.
struct LevelSummary {
    // Spin, jump, crouch: the move indices.
    static constexpr std::array<const char*, 3> kMoveNames = {"spin", "jump", "crouch"};

    // The level's number as the game shows it (levels won before it + 1).
    int level = 0;
    // The stage played ("Track0") and its kind ("Track", "Rink").
    std::string stage;
    std::string kind;
    // By move index, the obstacles (and couple spins at the partner) graded.
    std::array<MoveGrades, 3> grades{};
    // Coins earned while skating (what the end screen multiplies), paid after the landing (the
    // claim, any other reward), and spent before the level started.
    int coins = 0;
    int reward = 0;
    int spent = 0;
    // Multiplier points at the landing, out of the stage's highest end point; the end screen's
    // multiplier is one more.
    int multiplierPoints = 0;
    int maxMultiplierPoints = 0;
    // Game seconds from the start to the landing.
    double gameSeconds = 0.0;
    // After the level: the wallet, the upgrades' levels (accuracy, gem value, offline
    // earnings), skins and tricks owned.
    int balance = 0;
    std::array<int, 3> upgrades{};
    int skinsOwned = 0;
    int tricksOwned = 0;
    // Adverts seen during the level: rewarded videos watched to the reward, interstitials.
    int rewardedVideos = 0;
    int interstitials = 0;

    int Multiplier() const { return multiplierPoints + 1; }
    MoveGrades Total() const;

    friend bool operator==(const LevelSummary&, const LevelSummary&) = default;
};

// A run of levels summed up; the balance is the one after the last.
struct LevelTotals {
    int levels = 0;
    std::array<MoveGrades, 3> grades{};
    int coins = 0;
    int reward = 0;
    int spent = 0;
    double gameSeconds = 0.0;
    int balance = 0;
    int rewardedVideos = 0;
    int interstitials = 0;
};

LevelTotals Sum(const std::vector<LevelSummary>& levels);

// One line of JSON each: {"level": 1, "stage": "Track0", ..., "grades": {"spin": {"perfect":
// 2, ...}, ...}, ...}, and {"totals": {...}}.
std::string ToJson(const LevelSummary& level);
std::string ToJson(const LevelTotals& totals);

}  // namespace session
