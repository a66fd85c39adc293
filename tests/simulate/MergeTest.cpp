/*
 * Merges the result folders of two shards after changing them, and checks that the merge refuses
 * with a message that names the reason. The shards are simulated once for the suite; MergeError
 * copies them into a folder of its own, lets the caller damage the copies, merges and returns the
 * error text. The originals must stay unchanged, because all the tests share them.
 */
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

using test::ReadText;
using test::WriteText;
using ::testing::HasSubstr;

// Shards 0/2 and 1/2 of a run of three players, made once: each case merges damaged copies.
class MergeTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, since simulating is the costly part. The
    // folder is held by a static pointer because no test object exists yet at this point.
    static void SetUpTestSuite() {
        shards_ = new engine::test::TempDirectory();
        for (const int index : {0, 1}) {
            SimulationOptions options;
            options.players = 3;
            options.levels = 1;
            options.seed = 9;
            options.threads = 1;
            options.shard = {index, 2};
            options.out = *shards_ / ("shard" + std::to_string(index));
            Simulate(options);
        }
    }
    // Deleting the folder object here ends its use after the last test; the pointer is cleared so
    // that nothing can refer to it afterwards.
    static void TearDownTestSuite() {
        delete shards_;
        shards_ = nullptr;
    }

    // Copies of both shards, changed by `damage`, merged: the merge's error.
    std::string MergeError(const std::function<void(const std::filesystem::path& first,
                                                    const std::filesystem::path& second)>& damage,
                           std::vector<std::string> which = {"shard0", "shard1"}) {
        // A new folder for each call, so one case's damage cannot reach the next and "merged" does
        // not exist beforehand.
        const engine::test::TempDirectory folder;
        std::vector<std::filesystem::path> folders;
        for (const char* name : {"shard0", "shard1"}) {
            std::filesystem::copy(*shards_ / name, folder / name,
                                  std::filesystem::copy_options::recursive);
        }
        // Damage comes after copying and before merging, and is given the paths of the copies.
        damage(folder / "shard0", folder / "shard1");
        // Both shards are copied regardless, but only the names in `which` are merged. Leaving a
        // name out or giving it twice makes a missing or repeated shard without touching files.
        for (const std::string& name : which) {
            folders.push_back(folder / name);
        }
        try {
            MergeShards(folders, folder / "merged");
        } catch (const std::runtime_error& error) {
            // A refusal must come before any output: a half-written result folder could be taken
            // for a finished one.
            EXPECT_FALSE(std::filesystem::exists(folder / "merged")) << "written after all";
            return error.what();
        }
        // Stands for success. It contains none of the expected messages, so a merge that wrongly
        // goes through fails the caller's check.
        return "merged";
    }

    // Parsed as ordered JSON so that the keys keep their order and the edited value is the one
    // difference in content.
    static void EditRun(const std::filesystem::path& shard, const char* field,
                        const nlohmann::json& value) {
        auto summary = nlohmann::ordered_json::parse(ReadText(shard / "summary.json"));
        summary["run"][field] = value;
        WriteText(shard / "summary.json", summary.dump(2));
    }

    // Changes the first occurrence only. The assertion catches a damage text that no longer
    // matches the file, which would otherwise leave the copy intact; it leaves this function, not
    // the calling test.
    static void Replace(const std::filesystem::path& file, const std::string& from,
                        const std::string& to) {
        std::string text = ReadText(file);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        WriteText(file, text.replace(at, from.size(), to));
    }

    static engine::test::TempDirectory* shards_;
};

engine::test::TempDirectory* MergeTest::shards_ = nullptr;

TEST_F(MergeTest, RefusesShardsOfDifferentRuns) {
    const auto none = [](const auto&, const auto&) {};
    // The control case: untouched copies do merge, so the refusals below come from the edits.
    EXPECT_EQ(MergeError(none), "merged");
    // Both shards ran with seed 9, and only the second one's summary is changed to 10, which gives
    // the two numbers in the message in folder order.
    EXPECT_THAT(MergeError([](const auto&, const auto& second) { EditRun(second, "seed", 10); }),
                HasSubstr("their seeds differ (9 and 10)"));
    EXPECT_THAT(MergeError([](const auto&, const auto& second) {
                    EditRun(second, "content", "fnv1a64:0000000000000000");
                }),
                HasSubstr("their contents differ"));
    EXPECT_THAT(MergeError([](const auto&, const auto& second) { EditRun(second, "bot", "mix"); }),
                HasSubstr("their bots differ"));
}

TEST_F(MergeTest, NeedsEveryShardOnce) {
    const auto none = [](const auto&, const auto&) {};
    EXPECT_THAT(MergeError(none, {"shard1"}), HasSubstr("shard 0/2 is missing"));
    // The set is complete here, so it is the repetition alone that must be refused.
    EXPECT_THAT(MergeError(none, {"shard0", "shard1", "shard0"}), HasSubstr("both shard 0/2"));
}

TEST_F(MergeTest, RefusesDamagedFiles) {
    // A total of players.csv that its levels do not add up to.
    EXPECT_THAT(MergeError([](const auto&, const auto& second) {
                    Replace(second / "players.csv", ",human,1,1,", ",human,2,1,");
                }),
                HasSubstr("players.csv"));
    EXPECT_THAT(MergeError([](const auto& first, const auto&) {
                    // The leading newline ties the match to the start of a row. Level 1 of player
                    // 0 is thereby credited to player 1, who does not belong to shard 0/2.
                    Replace(first / "levels.csv", "\n0,1,", "\n1,1,");
                }),
                HasSubstr("player 1 is not in"));
    EXPECT_THAT(MergeError([](const auto& first, const auto&) {
                    Replace(first / "levels.csv", "player,level", "player;level");
                }),
                HasSubstr("does not start with the columns"));
    // A lone brace is incomplete JSON. The parser's own exceptions are not runtime_errors, so they
    // would escape MergeError; the merge has to report the file in its own words.
    EXPECT_THAT(
        MergeError([](const auto& first, const auto&) { WriteText(first / "summary.json", "{"); }),
        HasSubstr("does not describe a simulation run"));
}

}  // namespace
}  // namespace simulate
