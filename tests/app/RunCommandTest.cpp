/*
 * Checks frostline run's frame time option and what the program prints without a command, by
 * starting it as a child process. A fresh temporary folder serves as the default data folder in
 * each test.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/app/FrostlineCommand.h"
#include "tests/engine/storage/TempDirectory.h"

namespace frostline::test {
namespace {

TEST(RunCommandTest, FrameTimeMustBeAFiniteNumberOfSecondsAboveZero) {
    const engine::test::TempDirectory dataDir;
    // 1/60 starts with a valid number, so a parser that stopped at the slash would take it as 1
    // second.
    for (const char* frameTime : {"nan", "inf", "-inf", "0", "-0.5", "1/60"}) {
        SCOPED_TRACE(frameTime);
        const CommandResult result = RunFrostline(
            {"run", "--frames", "1", "--memory-store", "--frame-time", frameTime}, dataDir.Path());
        EXPECT_NE(result.exitCode, 0);
        EXPECT_THAT(result.err, ::testing::HasSubstr("--frame-time: must be a finite number"));
    }
    // The same command with a good value must pass, which shows that the failures above come from
    // the frame time alone.
    const CommandResult valid = RunFrostline(
        {"run", "--frames", "1", "--memory-store", "--frame-time", "0.05"}, dataDir.Path());
    EXPECT_EQ(valid.exitCode, 0) << valid.err;
}

// A bare call counts as a request for help: exit code 0, with the list on stdout and not stderr.
TEST(RunCommandTest, WithoutACommandTheCommandsAreListedWithWhereToStart) {
    const engine::test::TempDirectory dataDir;
    const CommandResult result = RunFrostline({}, dataDir.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, ::testing::HasSubstr("simulate"));
    EXPECT_THAT(result.out, ::testing::HasSubstr("Start with `frostline play`"));
}

}  // namespace
}  // namespace frostline::test
