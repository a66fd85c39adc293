/*
 * Runs whole simulations into temporary folders and examines the files. The tests compare runs
 * byte for byte across thread counts and shards, recompute a perfect player's coins from the
 * content's own settings, and check that bad options are refused before play. SmallRun gives the
 * common options and each test changes what it needs. The coin test reads the game's configuration
 * by a relative path, so it depends on the working directory.
 */
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "simulate/Merge.h"
#include "simulate/Simulation.h"
#include "tests/engine/storage/TempDirectory.h"
#include "tests/simulate/SimulationFiles.h"

namespace simulate {
namespace {

using test::FilesIn;
using test::Rows;
using ::testing::HasSubstr;

// Mixed bots and a shop that buys make the players differ, so a mistake in the order of results
// would show. Runs that are to be compared must differ in nothing but threads or shard.
SimulationOptions SmallRun(const std::filesystem::path& out) {
    SimulationOptions options;
    options.players = 5;
    options.levels = 3;
    options.bots = BotChoice::Mix;
    options.shop = session::ShopPolicy::Greedy;
    options.seed = 5;
    options.threads = 1;
    options.out = out;
    return options;
}

int Number(const std::map<std::string, std::string>& row, const std::string& column) {
    return std::stoi(row.at(column));
}

TEST(SimulationTest, TheSameSeedGivesTheSameFilesWhateverTheThreads) {
    const engine::test::TempDirectory folder;
    const SimulationResult one = Simulate(SmallRun(folder / "one"));
    SimulationOptions four = SmallRun(folder / "four");
    four.threads = 4;
    const SimulationResult parallel = Simulate(four);
    EXPECT_EQ(one.threads, 1);
    EXPECT_EQ(parallel.threads, 4);
    // Five players with three levels each.
    EXPECT_EQ(one.levels, 15);
    EXPECT_EQ(Rows(folder / "one" / "levels.csv").size(), 15u);
    EXPECT_EQ(Rows(folder / "one" / "players.csv").size(), 5u);
    const auto files = FilesIn(folder / "one");
    EXPECT_TRUE(files.contains("summary.json"));
    // Compares file names and bytes, the summary included, so neither the thread count nor the
    // order in which threads finish may leave a mark in the output.
    EXPECT_EQ(files, FilesIn(folder / "four"));

    SimulationOptions otherSeed = SmallRun(folder / "other");
    otherSeed.seed = 6;
    Simulate(otherSeed);
    // Guards the comparison above: if the seed had no effect, equal files would prove nothing.
    EXPECT_NE(test::ReadText(folder / "other" / "levels.csv"), files.at("levels.csv"));
}

TEST(SimulationTest, TwoShardsMergedAreTheWholeRun) {
    const engine::test::TempDirectory folder;
    Simulate(SmallRun(folder / "whole"));
    for (const int index : {0, 1}) {
        SimulationOptions shard = SmallRun(folder / ("shard" + std::to_string(index)));
        shard.shard = {index, 2};
        shard.threads = 2;
        Simulate(shard);
    }
    // Five players over two shards are 3 and 2, and the second shard gets the smaller part.
    EXPECT_EQ(Rows(folder / "shard1" / "players.csv").size(), 2u);
    // The folders are given in reverse, so the merge has to restore the order of players itself.
    const MergeResult merged =
        MergeShards({folder / "shard1", folder / "shard0"}, folder / "merged");
    EXPECT_EQ(merged.shards, 2);
    EXPECT_EQ(merged.players, 5);
    // Equality with the unsharded run covers the summary too, so the merged one must describe the
    // whole run and not its parts.
    EXPECT_EQ(FilesIn(folder / "merged"), FilesIn(folder / "whole"));
}

// The coins each grade pays, as the content sets them.
struct Payouts {
    int perfectCoins = 0;
    // Counts towards the multiplier, not towards the coins.
    int perfectPoints = 0;
};

Payouts ContentPayouts() {
    std::ifstream in("assets/Resources/Configs/GameplayConfig.json");
    // The last argument lets the parser skip comments in the file, and the one before it keeps
    // exceptions on, so a malformed file fails the test.
    const auto config = nlohmann::json::parse(in, nullptr, true, true).at("fields");
    return {config.at("perfectReactionGemValue").get<int>(),
            config.at("perfectReactionMultiplierPoints").get<int>()};
}

TEST(SimulationTest, APerfectPlayersCoinsFollowTheRulesLevelByLevel) {
    const engine::test::TempDirectory folder;
    SimulationOptions options = SmallRun(folder / "perfect");
    options.players = 2;
    options.levels = 4;
    options.bots = BotChoice::Perfect;
    // Without purchases the balance is simply everything earned, which lets the test keep its own
    // running total.
    options.shop = session::ShopPolicy::None;
    Simulate(options);
    const Payouts payouts = ContentPayouts();

    // Missing players start at 0 in these maps, matching a first balance of nothing. The balance
    // is summed over rows as they come, so a player's levels must be in playing order.
    std::map<int, int> balance;
    std::map<int, int> coinsTotal;
    std::map<int, int> rewardTotal;
    for (const auto& row : Rows(folder / "perfect" / "levels.csv")) {
        const int player = Number(row, "player");
        const std::string where = "player " + row.at("player") + ", level " + row.at("level");
        int perfect = 0;
        for (const std::string move : {"spin", "jump", "crouch"}) {
            perfect += Number(row, move + "_perfect");
            EXPECT_EQ(Number(row, move + "_good") + Number(row, move + "_average") +
                          Number(row, move + "_fall"),
                      0)
                << where;
        }
        // With no perfect grades the coin bound below would be zero and hold for anything.
        ASSERT_GT(perfect, 0) << where;
        const int coins = Number(row, "coins");
        // As an example, with 1 point for a grade, 4 perfect grades and a maximum of 7, the
        // multiplier is 1 + min(6, 4) = 5. With 10 perfect grades it stops at 1 + 6 = 7.
        const int multiplier = Number(row, "multiplier");
        // Points climb with every perfect grade up to the stage's highest end point.
        EXPECT_EQ(multiplier,
                  1 + std::min(Number(row, "max_multiplier") - 1, perfect * payouts.perfectPoints))
            << where;
        // Each grade pays its coins and its press one more; the landing on a track pays the
        // level's coins once again.
        const int landing = row.at("kind") == "Track" ? 2 : 1;
        // A lower bound, not an exact sum. If a perfect grade paid 10 coins, 4 of them on a track
        // would give at least 2 x 4 x 11 = 88.
        EXPECT_GE(coins, landing * perfect * (payouts.perfectCoins + 1)) << where;
        // On a track the coins are counted twice, so an odd number would mean that the landing was
        // left out or paid differently.
        EXPECT_EQ(coins % landing, 0) << where;
        // The end screen pays the coins again times the multiplier: free the first time, then
        // for a video, which a perfect player always watches.
        EXPECT_EQ(Number(row, "reward"), coins * multiplier) << where;
        EXPECT_EQ(Number(row, "rewarded_videos"), Number(row, "level") == 1 ? 0 : 1) << where;
        EXPECT_EQ(Number(row, "spent"), 0) << where;
        // With 88 coins and a multiplier of 5 the reward is 440, and the balance grows by 528: the
        // coins of play stay and the reward comes on top.
        balance[player] += coins + Number(row, "reward");
        EXPECT_EQ(Number(row, "balance"), balance[player]) << where;
        coinsTotal[player] += coins;
        rewardTotal[player] += Number(row, "reward");
    }
    // The players' table must agree with the sums just made from the levels' table.
    const auto players = Rows(folder / "perfect" / "players.csv");
    ASSERT_EQ(players.size(), 2u);
    for (const auto& row : players) {
        const int player = Number(row, "player");
        EXPECT_EQ(Number(row, "levels"), 4);
        EXPECT_EQ(row.at("stuck"), "");
        EXPECT_EQ(Number(row, "coins"), coinsTotal[player]);
        EXPECT_EQ(Number(row, "reward"), rewardTotal[player]);
        EXPECT_EQ(Number(row, "balance"), balance[player]);
    }
}

TEST(SimulationTest, BadInputStopsBeforeAnyonePlays) {
    const engine::test::TempDirectory folder;
    // A plain file where a folder would be needed: no output folder can be created below it,
    // whatever the user's permissions.
    test::WriteText(folder / "file", "not a folder");
    struct Case {
        const char* what;
        std::function<void(SimulationOptions&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"no players", [](auto& o) { o.players = 0; }, "--players must be 1 or more, not 0"},
        {"no levels", [](auto& o) { o.levels = -1; }, "--levels must be 1 or more"},
        {"negative threads", [](auto& o) { o.threads = -2; }, "--threads"},
        {"no such shard",
         [](auto& o) {
             o.shard = {3, 2};
         },
         "shard 3/2 does not exist"},
        {"no content", [&](auto& o) { o.assets = folder.Path(); }, "no content folder"},
        {"unwritable output", [&](auto& o) { o.out = folder / "file" / "out"; },
         "cannot create the output folder"},
    };
    for (const Case& bad : cases) {
        // The options are good before the change, so the one altered setting is the reason for the
        // error.
        SimulationOptions options = SmallRun(folder / "out");
        bad.change(options);
        // Progress is counted to show that no player got as far as being reported.
        int progressCalls = 0;
        try {
            Simulate(options, [&](const SimulationProgress&) { ++progressCalls; });
            ADD_FAILURE() << bad.what << ": the run went ahead";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(bad.message)) << bad.what;
        }
        EXPECT_EQ(progressCalls, 0) << bad.what;
        // Refused options must not leave an empty output folder behind either.
        EXPECT_FALSE(std::filesystem::exists(folder / "out")) << bad.what;
    }
}

}  // namespace
}  // namespace simulate
