/*
 * Builds small hand-made player records, feeds them to a SummaryBuilder and compares the finished
 * Summary with figures worked out by hand. Each test adds its players first and calls Build once,
 * after the last Add. Player turns a list of balances into level rows, so a shorter list stands
 * for a player who got less far.
 */
#include <gtest/gtest.h>

#include "simulate/Summary.h"

namespace simulate {
namespace {

// A player whose n-th level ends with a balance of balances[n], on stage "Track<n>".
PlayerRecord Player(int number, std::vector<int> balances, int unlockAt = 0) {
    PlayerRecord player;
    player.number = number;
    for (std::size_t i = 0; i < balances.size(); ++i) {
        LevelRow row;
        row.level = static_cast<int>(i) + 1;
        row.stage = "Track" + std::to_string(i);
        row.kind = "Track";
        row.balance = balances[i];
        row.multiplier = 1 + number % 3;
        row.maxMultiplier = 5;
        // With unlockAt at 0 the player owns one skin throughout. Otherwise the count is 2 from
        // that level on, which is what firstUnlocks picks up.
        row.skinsOwned = unlockAt > 0 && row.level >= unlockAt ? 2 : 1;
        player.levels.push_back(row);
    }
    return player;
}

TEST(SummaryTest, PercentilesAreValuesSomePlayerHad) {
    SummaryBuilder builder;
    // 7 and 10 share no factor, so the ten balances come out once each: 10, 80, 50, 20 and so on.
    // Of the sorted ten, p25 is the third, 30, and p75 the eighth, 80.
    for (int number = 0; number < 10; ++number) {
        // Balances 10, 20, ..., 100 in the first level, given out of order.
        builder.Add(Player(number, {((number * 7) % 10 + 1) * 10}));
    }
    const Summary summary = builder.Build();
    ASSERT_EQ(summary.levels.size(), 1u);
    const Distribution& balance = summary.levels[0].Of(Metric::Balance);
    EXPECT_EQ(balance.count, 10);
    EXPECT_EQ(balance.p10, 10);
    EXPECT_EQ(balance.p25, 30);
    EXPECT_EQ(balance.p50, 50);
    EXPECT_EQ(balance.p75, 80);
    EXPECT_EQ(balance.p90, 90);
    EXPECT_DOUBLE_EQ(balance.mean, 55.0);
}

TEST(SummaryTest, LevelsCountOnlyThePlayersWhoGotThatFar) {
    SummaryBuilder builder;
    builder.Add(Player(0, {100, 200, 300}, 3));
    PlayerRecord stuck = Player(1, {50});
    stuck.stuck = "level 2 did not end";
    builder.Add(stuck);
    builder.Add(Player(2, {70, 90}));
    const Summary summary = builder.Build();
    EXPECT_EQ(summary.players, 3);
    EXPECT_EQ(summary.stuckPlayers, 1);
    EXPECT_EQ(summary.levelsPlayed, 6);
    ASSERT_EQ(summary.levels.size(), 3u);
    EXPECT_EQ(summary.levels[0].Of(Metric::Balance).count, 3);
    EXPECT_EQ(summary.levels[1].Of(Metric::Balance).count, 2);
    EXPECT_EQ(summary.levels[2].Of(Metric::Balance).p50, 300);
    EXPECT_EQ(summary.stages.at("Track0").levels, 3);
    EXPECT_EQ(summary.stages.at("Track0").multipliers,
              (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(summary.firstUnlocks, (std::map<int, int>{{3, 1}}));
    EXPECT_EQ(summary.neverUnlocked, 2);
}

}  // namespace
}  // namespace simulate
