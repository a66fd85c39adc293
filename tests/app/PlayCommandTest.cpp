/*
 * Drives frostline play, run and replay as separate processes and checks exit codes, messages,
 * output and the files left behind. The fixture gives each test fresh temporary folders: one for
 * its own files, and one that stands as the default data folder and must still be empty at the
 * end. The tests of a good record first make it with play, then replay it.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/app/FrostlineCommand.h"
#include "tests/engine/storage/StoreFiles.h"
#include "tests/engine/storage/TempDirectory.h"

namespace frostline::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Headless play and replay from the command line, each on a data folder of its own that bad
// input must leave untouched (not even created).
class PlayCommandTest : public ::testing::Test {
  protected:
    // Runs after each test body, while the folders still exist, so a test needs no check of its
    // own for this.
    ~PlayCommandTest() override {
        EXPECT_TRUE(fs::is_empty(defaultDir_.Path())) << "a command touched the default folder";
    }
    CommandResult Frostline(std::vector<std::string> arguments) {
        return RunFrostline(arguments, defaultDir_.Path());
    }

    engine::test::TempDirectory folders_;
    engine::test::TempDirectory defaultDir_;
    // Just a path: nothing creates the folder here, so finding it later means a command made it.
    // It is built from folders_, which has to be declared first.
    const fs::path dataDir_ = folders_ / "data";
};

// The table mixes refused arguments with paths that fail when opened, such as a trace under an
// absent folder or a record path that is itself a folder.
TEST_F(PlayCommandTest, BadInputStopsBeforeTheSaveIsTouched) {
    const fs::path record = folders_ / "garbage.record";
    engine::test::WriteBytes(record, "not a record\n");
    const std::string data = dataDir_.string();
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"play", "--levels", "0", "--data-dir", data}, "--levels"},
        {{"play", "--levels", "-2", "--data-dir", data}, "--levels"},
        {{"play", "--bot", "clumsy", "--data-dir", data}, "--bot"},
        {{"play", "--levels", "1", "--trace", (folders_ / "no/such/folder/trace.jsonl").string(),
          "--data-dir", data},
         "cannot write"},
        {{"play", "--levels", "1", "--record", folders_.Path().string(), "--data-dir", data},
         "cannot write"},
        {{"run", "--frames", "1", "--trace", (folders_ / "no/trace.jsonl").string(), "--data-dir",
          data},
         "cannot write"},
        {{"replay", (folders_ / "missing.record").string()}, "cannot read the record"},
        {{"replay", record.string()}, "line 1: not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandResult result = Frostline(c.arguments);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_THAT(result.err, HasSubstr(c.error));
        // The cases share one data folder, so a case that created it would fail the later ones
        // too.
        EXPECT_FALSE(fs::exists(dataDir_)) << "the save was touched";
    }
}

TEST_F(PlayCommandTest, AReplayOfARecordedPlayPrintsTheSameLevelsAndWritesTheSameTrace) {
    const fs::path record = folders_ / "play.record";
    const fs::path trace = folders_ / "play.jsonl";
    const fs::path replayTrace = folders_ / "replay.jsonl";
    const CommandResult played =
        Frostline({"play", "--levels", "2", "--seed", "12", "--json", "--data-dir",
                   dataDir_.string(), "--record", record.string(), "--trace", trace.string()});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    EXPECT_THAT(played.err, HasSubstr("[2/2] level 2"));
    EXPECT_THAT(played.out, HasSubstr(R"({"level":1,"stage":"Track0","kind":"Track")"));
    EXPECT_THAT(played.out, HasSubstr(R"({"totals":{"levels":2)"));

    const CommandResult replayed =
        Frostline({"replay", record.string(), "--json", "--trace", replayTrace.string()});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, played.out);
    // Compared with == inside EXPECT_TRUE so that a mismatch does not print two whole traces.
    EXPECT_TRUE(engine::test::ReadBytes(replayTrace) == engine::test::ReadBytes(trace));
    EXPECT_THAT(engine::test::ReadBytes(trace), HasSubstr(R"("record":"ActivityComplete")"));
}

TEST_F(PlayCommandTest, ALevelThatCannotEndFailsThePlayAndSaysWhatHoldsIt) {
    const CommandResult result = Frostline(
        {"play", "--bot", "idle", "--level-time-limit", "20", "--data-dir", dataDir_.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("level 1 (Track0) did not end within 20 s of play: the "
                                      "skater waits at an onboarding prompt"));
}

TEST_F(PlayCommandTest, ARecordOfOtherContentIsNotReplayed) {
    const fs::path record = folders_ / "play.record";
    const fs::path content = folders_ / "content";
    // The test edits a copy, so the shared assets stay as they are. The relative path needs a
    // working directory that holds assets.
    fs::copy("assets", content, fs::copy_options::recursive);
    const CommandResult played =
        Frostline({"play", "--levels", "1", "--level-time-limit", "2", "--seed", "3",
                   "--memory-store", "--assets", content.string(), "--record", record.string()});
    // The play's exit code is left unchecked, as the limit of 2 seconds may cut the level short;
    // the test needs just the record.
    ASSERT_TRUE(fs::exists(record)) << played.err;
    // The untouched copy replays first, so the later refusal must come from the edit and not from
    // the other assets path.
    EXPECT_EQ(Frostline({"replay", record.string(), "--assets", content.string()}).exitCode, 0);

    // A trailing newline leaves the meaning of the JSON alone but changes the file's bytes, and
    // that has to be enough for a refusal.
    engine::test::WriteBytes(
        content / "Resources/Configs/GameplayConfig.json",
        engine::test::ReadBytes(content / "Resources/Configs/GameplayConfig.json") + "\n");
    const CommandResult replayed =
        Frostline({"replay", record.string(), "--assets", content.string()});
    EXPECT_EQ(replayed.exitCode, 2);
    EXPECT_THAT(replayed.err, HasSubstr("made with another version of the content"));
}

}  // namespace
}  // namespace frostline::test
