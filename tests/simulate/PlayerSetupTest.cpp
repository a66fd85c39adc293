/*
 * Checks what SetUpPlayer derives from a run's seed, its choice of bots and a player's number. The
 * tests set up many players and look at how the results spread, without playing a game.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "simulate/PlayerSetup.h"

namespace simulate {
namespace {

TEST(PlayerSetupTest, EachPlayerHasItsOwnSeedAndDay) {
    std::set<std::uint32_t> seeds;
    std::set<std::chrono::sys_seconds> starts;
    for (int number = 0; number < 1000; ++number) {
        const PlayerSetup player = SetUpPlayer(7, BotChoice::Human, number);
        seeds.insert(player.seed);
        starts.insert(player.utcTime);
        EXPECT_EQ(player.bot, session::BotKind::Human);
    }
    // Seeds must all be distinct, while a few of the 1000 start times may coincide.
    EXPECT_EQ(seeds.size(), 1000u);
    EXPECT_GT(starts.size(), 990u);
    // The same player number under neighbouring run seeds must not give the same game.
    EXPECT_NE(SetUpPlayer(7, BotChoice::Human, 3).seed, SetUpPlayer(8, BotChoice::Human, 3).seed);
}

TEST(PlayerSetupTest, AMixIsMostlyCasualWithSomeNovicesAndFewPerfectPlayers) {
    std::map<session::BotKind, int> bots;
    for (int number = 0; number < 2000; ++number) {
        ++bots[SetUpPlayer(11, BotChoice::Mix, number).bot];
    }
    // Of 2000 players these are shares of 60, 30 and 10 percent, with room for random spread.
    EXPECT_NEAR(bots[session::BotKind::Human], 1200, 100);
    EXPECT_NEAR(bots[session::BotKind::Novice], 600, 80);
    EXPECT_NEAR(bots[session::BotKind::Perfect], 200, 50);
    // Indexing adds a zero for a kind that was never counted.
    EXPECT_EQ(bots[session::BotKind::Idle], 0);
}

}  // namespace
}  // namespace simulate
