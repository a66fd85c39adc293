/*
 * Runs frostline simulate and simulate merge as child processes, from sharded runs to the merged
 * report, and checks that refused input leaves no output folder. Each test works inside one
 * temporary folder, with the default data folder as a path below it.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/app/FrostlineCommand.h"
#include "tests/engine/storage/TempDirectory.h"

namespace frostline::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(SimulateCommandTest, RunsShardsAndMergesThem) {
    const engine::test::TempDirectory folder;
    // Both runs share the seed and the player count and differ in shard and output folder: 0/2
    // writes to a, 1/2 to b.
    for (const char* shard : {"0/2", "1/2"}) {
        const CommandResult run =
            RunFrostline({"simulate", "--players", "3", "--levels", "1", "--seed", "4", "--shard",
                          shard, "--out", (folder / (shard[0] == '0' ? "a" : "b")).string()},
                         folder / "data");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_THAT(run.err, HasSubstr("results in"));
    }
    const CommandResult merge =
        RunFrostline({"simulate", "merge", (folder / "a").string(), (folder / "b").string(),
                      "--out", (folder / "merged").string()},
                     folder / "data");
    EXPECT_EQ(merge.exitCode, 0) << merge.err;
    // --players counts the whole run and not one shard: two shards of a run of 3 merge to 3
    // players, not 6. Three also cannot be split evenly in two.
    EXPECT_THAT(merge.err, HasSubstr("merged 2 shards, 3 players"));
    EXPECT_TRUE(fs::exists(folder / "merged" / "index.html"));
}

TEST(SimulateCommandTest, BadInputIsOneLineAndAFailureBeforeAnyWork) {
    const engine::test::TempDirectory folder;
    const std::string out = (folder / "out").string();
    // A plain file where a parent folder is needed, so creating the output below it must fail. The
    // stream is a temporary and closes here, which puts the file on disk before the commands run.
    std::ofstream(folder / "file") << "not a folder";
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"simulate", "--players", "0", "--out", out}, "--players must be 1 or more, not 0"},
        {{"simulate", "--shard", "3/2", "--out", out}, "the shard '3/2' does not exist"},
        {{"simulate", "--bot", "robot", "--out", out}, "expected one of perfect, human"},
        {{"simulate", "--players", "1", "--out", (folder / "file" / "out").string()},
         "cannot create the output folder"},
        {{"simulate", "merge", out, "--out", (folder / "merged").string()}, "cannot read"},
    };
    for (const auto& bad : cases) {
        const CommandResult result = RunFrostline(bad.arguments, folder / "data");
        EXPECT_NE(result.exitCode, 0) << bad.error;
        EXPECT_THAT(result.err, HasSubstr(bad.error));
        // Checked inside the loop, as the cases share these paths: the merge case depends on out
        // still being absent, since that is the shard it cannot read.
        EXPECT_FALSE(fs::exists(folder / "out")) << bad.error;
        EXPECT_FALSE(fs::exists(folder / "merged")) << bad.error;
    }
}

}  // namespace
}  // namespace frostline::test
