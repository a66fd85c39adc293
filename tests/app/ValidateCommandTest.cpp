/*
 * Runs the command line through RunFrostline against a throwaway copy of a valid content pack and
 * checks its exit code and its two output streams. The fixture copies the pack, a test damages
 * files by swapping text in them, and Frostline then points the command at the copy. The validate
 * tests tell exit code 0 for good content from 1 for findings and 2 for a folder that cannot be
 * read. The last test sends the same damage through run and expects the same findings there.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetFolders.h"
#include "engine/assets/JsonFile.h"
#include "tests/app/FrostlineCommand.h"
#include "tests/engine/storage/TempDirectory.h"

namespace frostline::test {
namespace {

using ::testing::HasSubstr;

// A copy of the small valid content pack of the validator's tests, for a test to break.
class ValidateCommandTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the temporary folder already has a path to
    // copy into. Without the recursive option the copy would leave out the subfolders such as
    // Resources/Stages.
    ValidateCommandTest() {
        std::filesystem::copy(engine::AssetFolders::DefaultRoot().parent_path() / "tests" /
                                  "fixtures" / "ValidationContent",
                              content.Path(), std::filesystem::copy_options::recursive);
    }

    // Changes the first occurrence only. When the text is missing the assertion returns before
    // anything is written, but it leaves just this helper: the calling test is marked as failed
    // and carries on with the unchanged file.
    void Replace(const std::string& file, const std::string& text, const std::string& by) {
        std::ifstream in(content / file);
        std::stringstream read;
        read << in.rdbuf();
        std::string changed = read.str();
        const std::size_t at = changed.find(text);
        ASSERT_NE(at, std::string::npos) << file << " has no " << text;
        changed.replace(at, text.size(), by);
        // The stream is a temporary, so the file is truncated, written and closed by the end of
        // this statement, before a command can read it.
        std::ofstream(content / file) << changed;
    }
    // Two faults in one stage and one in a config.
    void Break() {
        // The tests below count on these edits as a set, 3 findings in 2 files, so another edit
        // here changes their totals.
        Replace("Resources/Stages/TrackB.json",
                "\"endPoints\": [\"EndPoints/E0\", \"EndPoints/E1\"]", "\"endPoints\": []");
        Replace("Resources/Stages/TrackB.json", "\"playerSpawn\": \"PlayerSpawn\"",
                "\"playerSpawn\": null");
        Replace("Resources/Configs/UpgradeConfig.json", "\"maxLevels\": 20", "\"maxLevels\": 0");
    }
    // The folder option goes after the caller's arguments, which keeps the subcommand in first
    // place. The vector is taken by value, so the insertion touches a copy.
    CommandResult Frostline(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--assets", content.Path().string()});
        return RunFrostline(arguments, dataDir.Path());
    }
    // Builds the expected path with the engine's own function, since the temporary folder is not
    // known until the test runs.
    std::string Display(const std::string& file) { return engine::DisplayPath(content / file); }

    engine::test::TempDirectory content;
    engine::test::TempDirectory dataDir;
};

TEST_F(ValidateCommandTest, CleanContentExitsZero) {
    const CommandResult result = Frostline({"validate"});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("is clean"));
}

TEST_F(ValidateCommandTest, FindingsAreListedFileByFileAndExitOne) {
    Break();
    const CommandResult result = Frostline({"validate"});
    EXPECT_EQ(result.exitCode, 1);
    const std::string stage = Display("Resources/Stages/TrackB.json");
    // Matched as one string, so the file's path must stand once above both findings, with
    // endPoints directly before playerSpawn.
    EXPECT_THAT(
        result.out,
        HasSubstr(stage + "\n"
                          "  /root/components/0/fields/endPoints: endPoints is empty (expected "
                          "at least one end point: the final jump lands on one)\n"
                          "  /root/components/0/fields/playerSpawn: playerSpawn is not set"));
    EXPECT_THAT(result.out, HasSubstr(Display("Resources/Configs/UpgradeConfig.json") +
                                      "\n  /fields/maxLevels: maxLevels is 0"));
    EXPECT_THAT(result.out, HasSubstr("3 problem(s) in 2 file(s)"));
}

TEST_F(ValidateCommandTest, JsonPrintsOneFindingALine) {
    Break();
    const CommandResult result = Frostline({"validate", "--json"});
    EXPECT_EQ(result.exitCode, 1);
    std::istringstream lines(result.out);
    std::vector<nlohmann::json> findings;
    // Each line is parsed by itself. A heading or summary among the findings would make the parse
    // throw and fail the test.
    for (std::string line; std::getline(lines, line);) {
        findings.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(findings.size(), 3u) << result.out;
    // Break edits the stage first, yet the config's finding leads: the order comes from the
    // folders, with Configs ahead of Stages.
    EXPECT_EQ(findings[0]["path"], "/fields/maxLevels") << "files in folder order";
    // Compares the whole object, so an additional or missing key fails too; the order of the keys
    // does not matter.
    EXPECT_EQ(findings[1], (nlohmann::json{{"file", Display("Resources/Stages/TrackB.json")},
                                           {"path", "/root/components/0/fields/endPoints"},
                                           {"problem", "endPoints is empty"},
                                           {"expected",
                                            "at least one end point: the final jump "
                                            "lands on one"}}));
    EXPECT_EQ(findings[2]["path"], "/root/components/0/fields/playerSpawn");
}

TEST_F(ValidateCommandTest, AFolderThatCannotBeReadExitsTwo) {
    // The content folder itself remains and just its Resources folder goes. That must count as a
    // failure to read, not as findings, so the code is 2 and standard output stays empty.
    std::filesystem::remove_all(content / "Resources");
    const CommandResult missing = Frostline({"validate"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_THAT(missing.err, HasSubstr("cannot read the content folder"));
    EXPECT_TRUE(missing.out.empty()) << missing.out;
}

TEST_F(ValidateCommandTest, TheWindowsKeyMapIsCheckedToo) {
    // The file is still well-formed JSON after this; a number merely stands where a boolean was.
    // The expectation ends at the path and its colon, so the wording of the problem is left open.
    Replace("Settings/keys.json", "\"tap\": true", "\"tap\": 1");
    const CommandResult result = Frostline({"validate"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.out, HasSubstr(Display("Settings/keys.json") + "\n  /bindings/0/tap:"));
}

// Everything the validator reports stops a run before the game starts, with the same findings
// in its log and a clear reason; good content runs.
TEST_F(ValidateCommandTest, RunRefusesBrokenContentWithTheSameFindings) {
    // The same command has to succeed on the undamaged copy first, which ties the later exit code
    // of 1 to Break.
    EXPECT_EQ(Frostline({"run", "--frames", "30", "--memory-store"}).exitCode, 0);
    Break();
    const CommandResult result = Frostline({"run", "--frames", "30", "--memory-store"});
    EXPECT_EQ(result.exitCode, 1);
    // In the log a finding carries its file on the same line, unlike the grouped listing that
    // validate prints.
    EXPECT_THAT(result.err, HasSubstr("[error] " + Display("Resources/Stages/TrackB.json") +
                                      ": /root/components/0/fields/endPoints: endPoints is empty"));
    EXPECT_THAT(result.err, HasSubstr("has 3 problem(s), listed above; the game was not started"));
    // Both streams are joined, so the message would be caught whichever one it went to.
    EXPECT_THAT(result.out + result.err, ::testing::Not(HasSubstr("Spawning level")));
}

}  // namespace
}  // namespace frostline::test
