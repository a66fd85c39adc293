/*
 * Exercises the frostline prefs subcommands end to end: each command runs as its own process, and
 * the test then opens the SQLite file itself to see what was stored. Prefs aims a command at the
 * test's own data folder, while Run passes arguments through as given. Tests of refusals save a
 * known value first, keep the file's bytes and compare them afterwards, so that even a rewrite
 * with the same values would show if it changed a byte. Some tests write through the store
 * directly to set up states the command refuses to make.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/SqlitePreferenceStore.h"
#include "tests/app/FrostlineCommand.h"
#include "tests/engine/storage/StoreFiles.h"
#include "tests/engine/storage/TempDirectory.h"

namespace frostline::test {
namespace {

namespace fs = std::filesystem;
using engine::PreferenceValue;
using engine::SqlitePreferenceStore;
using engine::test::FilesMovedAside;
using engine::test::ReadBytes;
using ::testing::HasSubstr;

// A player's data folder, and the default one that no command given --data-dir may touch.
class PrefsCommandTest : public ::testing::Test {
  protected:
    // Checked after each test, so a command that ignored --data-dir fails whichever test ran it.
    ~PrefsCommandTest() override {
        EXPECT_TRUE(fs::is_empty(defaultDir_.Path())) << "a command touched the default folder";
    }

    // Takes the arguments by value to wrap them: {"get", "PlayerName"} runs as prefs get
    // PlayerName --data-dir followed by the test's folder.
    CommandResult Prefs(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "prefs");
        arguments.insert(arguments.end(), {"--data-dir", dataDir_.string()});
        return RunFrostline(arguments, defaultDir_.Path());
    }
    // For commands that bring their own --data-dir, which Prefs would follow with a second one.
    CommandResult Run(const std::vector<std::string>& arguments) {
        return RunFrostline(arguments, defaultDir_.Path());
    }

    // Declaration order matters: dataDir_ is built from folders_, and file_ from dataDir_. Neither
    // path is created here, so a test can check that a command left them absent.
    engine::test::TempDirectory folders_;
    engine::test::TempDirectory defaultDir_;
    const fs::path dataDir_ = folders_ / "data";
    const fs::path file_ = SqlitePreferenceStore::FileIn(dataDir_);
};

TEST_F(PrefsCommandTest, SetStoresEachKeyInTheKindTheGameReadsAndGetPrintsIt) {
    // The expected value fixes the kind too: "12" must be kept as the int 12 and "0.25" as a
    // float. An empty text counts as a value and is stored like the others.
    const struct {
        const char* key;
        const char* value;
        PreferenceValue stored;
    } cases[] = {
        {"LevelsCleared", "12", 12},
        {"TrackLevelIndex", "-3", -3},
        {"SkinUnlockProgress", "0.25", 0.25f},
        {"PlayerName", "Ada Lovelace", std::string("Ada Lovelace")},
        {"FirstSessionDate", "", std::string()},
        {"SpinTricks", "Axel{-}Lutz", std::string("Axel{-}Lutz")},
        {"AccuracyLevel", "4", 4},
        {"ShowCoinAd", "1", 1},
        {"Skin_Frost_Queen_2", "2", 2},
        {"Trick_Axel", "1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const CommandResult set = Prefs({"set", c.key, c.value});
        EXPECT_EQ(set.exitCode, 0) << set.err;
        const CommandResult get = Prefs({"get", c.key});
        EXPECT_EQ(get.exitCode, 0) << get.err;
        // get must print the text just as it was set. 0.25 is exact in binary, so the float has no
        // rounding to show.
        EXPECT_EQ(get.out, std::string(c.value) + "\n");
        // at() throws when the key is absent, so a set that reported success without storing fails
        // here.
        EXPECT_EQ(SqlitePreferenceStore::Read(file_).at(c.key), c.stored);
    }
    // A line break and quotes inside a name: list has to escape them, or one entry would spread
    // over two lines.
    EXPECT_EQ(Prefs({"set", "PlayerName", "Ada\n\"L\""}).exitCode, 0);
    EXPECT_THAT(Prefs({"list"}).out,
                ::testing::AllOf(HasSubstr("LevelsCleared\tint\t12\n"),
                                 HasSubstr("SkinUnlockProgress\tfloat\t0.25\n"),
                                 HasSubstr("PlayerName\ttext\t\"Ada\\n\\\"L\\\"\"\n")));
}

TEST_F(PrefsCommandTest, RefusesKeysAndValuesTheGameWouldNeverStoreAndLeavesTheSave) {
    // An ASSERT, because without a first save there would be no bytes to compare with.
    ASSERT_EQ(Prefs({"set", "LevelsCleared", "5"}).exitCode, 0);
    const std::string savedBytes = ReadBytes(file_);
    // Besides unknown names, the table probes the edges of each kind: 99999999999 is digits alone
    // but exceeds the 32-bit maximum of 2147483647, and nan and inf parse as floats yet lie
    // outside 0 to 1. Names differing just in letter case are unknown as well.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"set", "Levelscleared", "1"}, "unknown preference key 'Levelscleared'"},
        {{"get", "Volume"}, "unknown preference key 'Volume'"},
        {{"delete", "Volume"}, "unknown preference key 'Volume'"},
        {{"set", "Skin_Frost", "1"}, "unknown preference key 'Skin_Frost'"},
        {{"set", "LevelsCleared", "five"}, "it takes an int"},
        {{"set", "LevelsCleared", "1.5"}, "it takes an int"},
        {{"set", "LevelsCleared", "99999999999"}, "it takes an int"},
        {{"set", "SkinUnlockProgress", "nan"}, "a float from 0 to 1"},
        {{"set", "SkinUnlockProgress", "inf"}, "a float from 0 to 1"},
        {{"set", "SkinUnlockProgress", "1.25"}, "a float from 0 to 1"},
        {{"set", "SkinUnlockProgress", "-0.5"}, "a float from 0 to 1"},
        {{"set", "ShowCoinAd", "2"}, "an int from 0 to 1"},
        {{"set", "WalletBalance", "-1"}, "an int of at least 0"},
        {{"set", "Trick_Axel", "3"}, "an int from 0 to 2"},
        {{"set", "PlayerName"}, "value is required"},
    };
    for (const auto& c : cases) {
        const CommandResult result = Prefs(c.arguments);
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        EXPECT_NE(result.exitCode, 0);
        EXPECT_THAT(result.err, HasSubstr(c.error));
    }
    // The refusal of an unknown key also lists known keys with their kinds.
    EXPECT_THAT(Prefs({"set", "Volume", "1"}).err, HasSubstr("LevelsCleared (an int)"));
    // One comparison after the loop covers the whole table; it does not tell which case changed
    // the file.
    EXPECT_TRUE(ReadBytes(file_) == savedBytes) << "a refused command changed the save";
}

TEST_F(PrefsCommandTest, ReadingNeverChangesOrCreatesTheSave) {
    // An absent value exits with 1, while the unreadable file further down exits with 2, so a
    // script can tell them apart.
    const CommandResult missingGet = Prefs({"get", "LevelsCleared"});
    EXPECT_EQ(missingGet.exitCode, 1);
    EXPECT_THAT(missingGet.err, HasSubstr("no value stored for 'LevelsCleared'"));
    // Listing a save that does not exist is no error.
    EXPECT_EQ(Prefs({"list"}).exitCode, 0);
    EXPECT_FALSE(fs::exists(dataDir_)) << "reading created the data folder";

    fs::create_directories(dataDir_);
    // Long enough to hold a full SQLite header, but without the signature such a file starts with.
    const std::string garbage(5000, '\x5a');
    engine::test::WriteBytes(file_, garbage);
    for (const char* action : {"get", "list"}) {
        SCOPED_TRACE(action);
        const CommandResult result =
            Prefs(action == std::string("get") ? std::vector<std::string>{"get", "PlayerName"}
                                               : std::vector<std::string>{"list"});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.err, HasSubstr(file_.string()));
        EXPECT_TRUE(ReadBytes(file_) == garbage);
        // A read has to report the damaged file and leave it in place, not move it aside for a
        // fresh one.
        EXPECT_TRUE(FilesMovedAside(file_).empty());
    }
}

TEST_F(PrefsCommandTest, GetSaysWhenTheStoredKindIsNotTheOneTheGameReads) {
    // Written through the store, since the set command would take 5 for PlayerName as text. The
    // temporary handle is gone at the end of the statement, before the command runs.
    SqlitePreferenceStore::Open(file_)->SetInt("PlayerName", 5);
    const CommandResult result = Prefs({"get", "PlayerName"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr("'PlayerName' holds int 5, but the game reads it as text"));
}

TEST_F(PrefsCommandTest, DeleteRemovesAKnownKeyOrAStrayOne) {
    {
        // The inner scope drops this handle before the commands open the same file from other
        // processes.
        const auto store = SqlitePreferenceStore::Open(file_);
        store->SetInt("LevelsCleared", 3);
        store->SetInt("Volume", 7);
    }
    EXPECT_EQ(Prefs({"delete", "LevelsCleared"}).exitCode, 0);
    // Volume is no key of the game, but it can be deleted because it is stored. When it is not,
    // delete refuses it as unknown, as the test of refused keys shows.
    EXPECT_EQ(Prefs({"delete", "Volume"}).exitCode, 0);
    EXPECT_TRUE(SqlitePreferenceStore::Read(file_).empty());
}

TEST_F(PrefsCommandTest, AWriteTheStoreCannotTakeFailsTheCommandAndLeavesTheSave) {
    ASSERT_EQ(Prefs({"set", "LevelsCleared", "5"}).exitCode, 0);
    // A file format version this SQLite cannot write: it opens the file read-only.
    std::string bytes = ReadBytes(file_);
    // Offset 18 of an SQLite header is the write version and offset 19 the read version. With just
    // the first raised to 3, past the 2 that SQLite knows, the file can still be read, which the
    // last check of this test relies on.
    bytes[18] = 3;
    engine::test::WriteBytes(file_, bytes);

    const CommandResult result = Prefs({"set", "LevelsCleared", "6"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err,
                ::testing::AllOf(HasSubstr(file_.string()), HasSubstr("can only be read")));
    EXPECT_TRUE(ReadBytes(file_) == bytes);
    EXPECT_EQ(Prefs({"get", "LevelsCleared"}).out, "5\n");
}

TEST_F(PrefsCommandTest, TypedValuesMustBeOfTheKindTheGameStores) {
    // --string keeps 42 as text, though it would also parse as an int.
    EXPECT_EQ(Prefs({"set", "PlayerName", "--string", "42"}).exitCode, 0);
    EXPECT_EQ(Prefs({"set", "LevelsCleared", "--int", "7"}).exitCode, 0);
    EXPECT_EQ(Prefs({"set", "SkinUnlockProgress", "--float", "0.5"}).exitCode, 0);
    const engine::PreferenceMap stored = SqlitePreferenceStore::Read(file_);
    EXPECT_EQ(stored.at("PlayerName"), PreferenceValue(std::string("42")));
    EXPECT_EQ(stored.at("LevelsCleared"), PreferenceValue(7));
    EXPECT_EQ(stored.at("SkinUnlockProgress"), PreferenceValue(0.5f));

    const std::string savedBytes = ReadBytes(file_);
    // A typed option has to match the key's kind even when the number would fit: --float 7 is
    // refused for an int key. The last case gives both a plain and a typed value, which is refused
    // rather than one of them winning.
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"set", "LevelsCleared", "--float", "7"}, "'LevelsCleared' takes an int, not the float"},
        {{"set", "PlayerName", "--int", "7"}, "'PlayerName' takes text, not the int of --int"},
        {{"set", "LevelsCleared", "--int", "7.5"}, "it takes an int"},
        {{"set", "LevelsCleared", "7", "--int", "8"}, "give one value, not several"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandResult result = Prefs(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.err, HasSubstr(c.error));
    }
    EXPECT_TRUE(ReadBytes(file_) == savedBytes);
}

TEST_F(PrefsCommandTest, ExportThenImportOnAFreshStoreGivesBackEveryKey) {
    {
        const auto store = SqlitePreferenceStore::Open(file_);
        store->SetInt("LevelsCleared", 12);
        // The largest 32-bit int, to catch a narrowing on the way through JSON.
        store->SetInt("WalletBalance", 2147483647);
        // 0.1 has no exact binary form, so the exported digits must be enough to read back the
        // same float.
        store->SetFloat("SkinUnlockProgress", 0.1f);
        // Covers what JSON has to escape, the quotes and the line break, together with characters
        // of two, three and four bytes in UTF-8.
        store->SetString("PlayerName", "Zoë \"Łyżwa\" 雪の女王 🧊\n");
        store->SetString("SpinTricks", "Axel{-}Lutz");
        store->SetInt("Skin_Frost_Queen_2", 2);
        store->SetString("FirstSessionDate", "2026-12-24T09:00:00Z");
    }
    const fs::path exported = folders_ / "save.json";
    const CommandResult out = Prefs({"export", exported.string()});
    ASSERT_EQ(out.exitCode, 0) << out.err;

    const fs::path freshDir = folders_ / "fresh";
    // Calls RunFrostline directly, because Prefs would add the folder the export came from.
    const CommandResult in =
        RunFrostline({"prefs", "import", exported.string(), "--data-dir", freshDir.string()},
                     defaultDir_.Path());
    ASSERT_EQ(in.exitCode, 0) << in.err;
    // Compares the two maps whole, so a lost key, an extra one or a changed value fails.
    EXPECT_EQ(SqlitePreferenceStore::Read(SqlitePreferenceStore::FileIn(freshDir)),
              SqlitePreferenceStore::Read(file_));
    EXPECT_EQ(Prefs({"export"}).out, ReadBytes(exported)) << "export to stdout writes the same";
}

TEST_F(PrefsCommandTest, AnImportWithAnyBadValueStoresNothing) {
    ASSERT_EQ(Prefs({"set", "LevelsCleared", "5"}).exitCode, 0);
    const std::string savedBytes = ReadBytes(file_);
    const fs::path file = folders_ / "import.json";
    // The Volume case puts a valid LevelsCleared of 9 next to the bad key: an import that stored
    // values as it went would replace the saved 5. 4294967296 is 2 to the power 32 and would turn
    // into 0 if cut to 32 bits.
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"{", "is not JSON"},
        {R"({"values": {}})", "is not an export of frostline prefs export"},
        {R"({"frostline prefs": 1, "values": {"LevelsCleared": {"int": 9}, "Volume": {"int": 1}}})",
         "'Volume' is not a key the game keeps"},
        {R"({"frostline prefs": 1, "values": {"LevelsCleared": {"text": "9"}}})",
         "'LevelsCleared' takes an int, not text"},
        {R"({"frostline prefs": 1, "values": {"ShowCoinAd": {"int": 2}}})",
         "'ShowCoinAd' takes an int from 0 to 1, not int 2"},
        {R"({"frostline prefs": 1, "values": {"LevelsCleared": {"int": 4294967296}}})",
         "an int must be a whole number of 32 bits"},
        {R"({"frostline prefs": 1, "values": {"LevelsCleared": 9}})", "expected one kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The same file is overwritten for each case, so it holds just the text under test.
        engine::test::WriteBytes(file, c.text);
        const CommandResult result = Prefs({"import", file.string()});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.err, HasSubstr(c.error));
    }
    EXPECT_TRUE(ReadBytes(file_) == savedBytes);
}

TEST_F(PrefsCommandTest, ResetWipesTheSaveOnlyWhenMeantTo) {
    ASSERT_EQ(Prefs({"set", "LevelsCleared", "5"}).exitCode, 0);
    const CommandResult refused = Prefs({"reset"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_THAT(refused.err, HasSubstr("--yes"));
    // One key left means the refused reset did not remove the saved value.
    EXPECT_EQ(SqlitePreferenceStore::Read(file_).size(), 1u);
    EXPECT_EQ(Prefs({"reset", "--yes"}).exitCode, 0);
    EXPECT_TRUE(SqlitePreferenceStore::Read(file_).empty());
}

TEST_F(PrefsCommandTest, AnEmptyDataFolderIsAnErrorNotTheDefaultFolder) {
    // An empty name is what a shell passes for an unset variable in quotes. If it counted as no
    // option, these commands would fall back to the default folder, which the fixture's destructor
    // checks as well.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"prefs", "set", "LevelsCleared", "1", "--data-dir", ""},
          std::vector<std::string>{"prefs", "get", "LevelsCleared", "--data-dir", ""},
          std::vector<std::string>{"run", "--frames", "1", "--data-dir", ""}}) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const CommandResult result = Run(arguments);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_THAT(result.err, HasSubstr("--data-dir: the folder name is empty"));
    }
}

}  // namespace
}  // namespace frostline::test
