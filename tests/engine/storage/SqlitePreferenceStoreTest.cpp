/*
 * Tests what is particular to a store kept in a file: creating it, keeping writes when the process
 * is killed, and meeting a file that is not a usable store. The kill test forks a writer that
 * reports its finished writes over a pipe, and the parent then looks for those writes in the file.
 * The bad-file tests build damaged or foreign databases through helpers that take a path, then
 * expect Read to throw and leave the file alone, and Open to log, move it aside and start afresh.
 */
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/storage/StoreError.h"
#include "tests/engine/storage/PreferenceExpectations.h"
#include "tests/engine/storage/StoreFiles.h"
#include "tests/engine/storage/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::ExpectReads;
using test::FilesMovedAside;
using test::ReadBytes;
using test::RunSql;
using test::SetValue;
using test::TempDirectory;
using test::WriteBytes;
using ::testing::HasSubstr;

TEST(SqlitePreferenceStoreTest, AMissingOrEmptyFileBecomesAFreshStoreAndMissingFoldersAreMade) {
    TempDirectory folder;
    // Two levels of folder are missing, so making only the last one would not be enough.
    const fs::path missing = folder / "a" / "b" / "prefs.sqlite";
    const fs::path empty = folder / "empty.sqlite";
    // A zero-length file counts as a new store, not a bad one: nothing is logged or moved aside.
    WriteBytes(empty, "");
    for (const fs::path& file : {missing, empty}) {
        SCOPED_TRACE(file.string());
        ScopedLogCapture log;
        // The temporary store is destroyed at the end of the statement, so the next line reads
        // what reached the file.
        SqlitePreferenceStore::Open(file)->SetInt("Key", 1);
        EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("Key"), 1);
        EXPECT_EQ(SqlitePreferenceStore::Read(file).at("Key"), PreferenceValue(1));
        EXPECT_TRUE(log.Messages().empty());
        EXPECT_TRUE(FilesMovedAside(file).empty());
    }
}

TEST(SqlitePreferenceStoreTest, ReadingCreatesNothing) {
    TempDirectory folder;
    const fs::path file = folder / "missing" / "prefs.sqlite";
    EXPECT_TRUE(SqlitePreferenceStore::Read(file).empty());
    EXPECT_FALSE(fs::exists(file.parent_path()));
}

TEST(SqlitePreferenceStoreTest, OpenThrowsNamingTheFileWhenItCannotBeCreated) {
    TempDirectory folder;
    // A plain file stands where the parent folder should be, so creation fails whatever the user's
    // permissions, even for root.
    WriteBytes(folder / "plain-file", "not a folder");
    const fs::path file = folder / "plain-file" / "prefs.sqlite";
    EXPECT_THAT([&] { SqlitePreferenceStore::Open(file); },
                ::testing::ThrowsMessage<StoreError>(HasSubstr(file.string())));
}

// A child process writes keys of every kind, reporting each returned write through a pipe,
// until the parent kills it.
std::string WriterKey(std::int32_t index) {
    return "Key" + std::to_string(index);
}

// Depends on index alone, so the parent can work out what the child wrote: 4 gives 4 % 3 = 1 and
// so 1.0f, 5 gives "Value 5", 6 gives 6.
PreferenceValue WriterValue(std::int32_t index) {
    switch (index % 3) {
        case 0:
            return index;
        case 1:
            return static_cast<float>(index) * 0.25f;
        default:
            return "Value " + std::to_string(index);
    }
}

// Leaves by _exit on every path, so the forked child never returns into the test and skips the
// exit handlers it inherited. Code 2 means the store threw, 3 that the pipe write failed, 0 that
// the loop ran out before any kill.
[[noreturn]] void RunWriter(const fs::path& file, int acknowledgements) {
    try {
        auto store = SqlitePreferenceStore::Open(file);
        for (std::int32_t index = 0; index < 1'000'000; ++index) {
            SetValue(*store, WriterKey(index), WriterValue(index));
            // Counted only after SetValue has returned, so a report never runs ahead of the store:
            // index 0 reports 1.
            const std::int32_t written = index + 1;
            if (write(acknowledgements, &written, sizeof written) != sizeof written) {
                _exit(3);
            }
        }
    } catch (...) {
        _exit(2);
    }
    _exit(0);
}

TEST(SqlitePreferenceStoreTest, EveryAcknowledgedWriteSurvivesAKilledProcess) {
    for (const std::int32_t killAfter : {1, 50, 400}) {
        SCOPED_TRACE(::testing::Message() << "killed after " << killAfter << " writes");
        TempDirectory folder;
        const fs::path file = folder / "prefs.sqlite";
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(pipeEnds[0]);
            RunWriter(file, pipeEnds[1]);
        }
        // The parent must drop its copy of the write end, or read would never see end-of-file once
        // the child is dead.
        close(pipeEnds[1]);
        // Keeps reading after the kill: writes acknowledged before it died count too.
        std::int32_t acknowledged = 0;
        std::int32_t written = 0;
        while (read(pipeEnds[0], &written, sizeof written) == sizeof written) {
            acknowledged = written;
            // Counts rise by one, so this matches once and one signal is sent.
            if (acknowledged == killAfter) {
                kill(child, SIGKILL);
            }
        }
        close(pipeEnds[0]);
        int status = 0;
        // Once the child is reaped, its locks on the file are released and the parent can open it.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A writer that ended by itself was not interrupted, so the case would prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended on its own after " << acknowledged << " writes";

        ScopedLogCapture log;
        const auto store = SqlitePreferenceStore::Open(file);
        EXPECT_TRUE(log.Messages().empty());
        // Checks reported writes only; with 50 reported, Key0 to Key49. The child may have
        // finished one more write without reporting it, and that one may or may not be there.
        for (std::int32_t index = 0; index < acknowledged; ++index) {
            ExpectReads(*store, WriterKey(index), WriterValue(index));
        }
    }
}

constexpr const char* kForeignTables =
    "CREATE TABLE scores (name TEXT, points INTEGER);"
    "INSERT INTO scores VALUES ('ada', 10);";
// Another program's table that happens to look like ours.
constexpr const char* kForeignPrefsTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value);"
    "INSERT INTO prefs VALUES ('Volume', 'int', 3);";

// Our marks on a table layout that is not ours.
constexpr const char* kForeignLayoutWithOurMarks =
    "CREATE TABLE prefs (name TEXT, setting BLOB);"
    "PRAGMA application_id = 1179800404; PRAGMA user_version = 1;";
// A database of no tables whose last page was cut short: its schema reads as empty.
constexpr const char* kEmptyDatabase = "PRAGMA journal_mode = WAL;";

// The lambda keeps just the pointer, so sql must outlive it; the callers pass string constants.
std::function<void(const fs::path&)> ForeignDatabase(const char* sql) {
    return [sql](const fs::path& file) { RunSql(file, sql); };
}

// A foreign database whose last writes are still in its log, as after a crash.
void CreateForeignDatabaseWithLiveLog(const fs::path& file) {
    // Built under another name and copied while the connection is open, because closing the last
    // connection would fold the log into the database and delete it.
    const fs::path source = file.parent_path() / "source.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(source.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, kForeignTables, nullptr, nullptr, nullptr), SQLITE_OK);
    // The -shm file is not copied: SQLite rebuilds it from the log.
    for (const char* suffix : {"", "-wal"}) {
        fs::copy_file(source.string() + suffix, file.string() + suffix);
    }
    sqlite3_close(db);
    fs::remove(source);
}

// 300 values of 200 characters fill at least 60000 bytes, many pages of 4096, so halving the file
// cuts into stored data.
void CreateStoreWithValues(const fs::path& file) {
    const auto store = SqlitePreferenceStore::Open(file);
    for (int index = 0; index < 300; ++index) {
        store->SetString(WriterKey(index), std::string(200, 'v'));
    }
}

// A store with values, whose bytes damage then changes.
std::function<void(const fs::path&)> DamagedStore(std::function<void(std::string&)> damage) {
    return [damage](const fs::path& file) {
        CreateStoreWithValues(file);
        // CreateStoreWithValues has destroyed its store by now, so no connection is open while the
        // bytes are changed.
        std::string bytes = ReadBytes(file);
        damage(bytes);
        WriteBytes(file, bytes);
    };
}

// SQLite numbers pages from 1, so page 2 starts at this offset.
constexpr std::size_t kPageSize = 4096;
// The database header takes the first 100 bytes of page 1; a file cut here keeps it but has no
// schema behind it.
constexpr std::size_t kHeaderSize = 100;

struct BadFileCase {
    const char* name;
    std::function<void(const fs::path&)> create;
};

// Reading leaves a bad file where it is; opening for writing moves it aside, byte for byte,
// before anything is written, and starts a fresh store.
TEST(SqlitePreferenceStoreTest, BadFileIsLoggedMovedAsideWithItsBytesAndReplacedByAFreshStore) {
    const std::vector<BadFileCase> cases = {
        {"garbage bytes",
         [](const fs::path& file) {
             // The explicit length 3 keeps the leading NUL, which would otherwise end the literal
             // at once.
             WriteBytes(file, std::string(3000, '\x5a') + std::string("\0\x01\xff", 3));
         }},
        {"truncated store",
         DamagedStore([](std::string& bytes) { bytes.resize(bytes.size() / 2); })},
        {"header only", DamagedStore([](std::string& bytes) { bytes.resize(kHeaderSize); })},
        // The first byte of page 2, the root of the prefs table, says what kind of page it is.
        {"flipped byte", DamagedStore([](std::string& bytes) { bytes[kPageSize] ^= 0xff; })},
        {"empty database with a cut tail",
         [](const fs::path& file) {
             RunSql(file, kEmptyDatabase);
             // 1500 is not a multiple of any SQLite page size, the smallest being 512, so the file
             // ends in a partial page.
             WriteBytes(file, ReadBytes(file) + std::string(1500, '\x33'));
         }},
        {"foreign database", ForeignDatabase(kForeignTables)},
        {"foreign database with a prefs table", ForeignDatabase(kForeignPrefsTable)},
        {"foreign table layout with our marks", ForeignDatabase(kForeignLayoutWithOurMarks)},
        {"foreign database with a live log", CreateForeignDatabaseWithLiveLog},
    };
    for (const auto& badFile : cases) {
        SCOPED_TRACE(badFile.name);
        TempDirectory folder;
        const fs::path file = folder / "prefs.sqlite";
        badFile.create(file);
        const std::string originalBytes = ReadBytes(file);

        EXPECT_THAT([&] { SqlitePreferenceStore::Read(file); },
                    ::testing::ThrowsMessage<StoreError>(HasSubstr(file.string())));
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files' binary contents.
        EXPECT_TRUE(ReadBytes(file) == originalBytes) << "reading changed the file";
        EXPECT_TRUE(FilesMovedAside(file).empty());

        std::unique_ptr<SqlitePreferenceStore> store;
        {
            ScopedLogCapture log;
            store = SqlitePreferenceStore::Open(file);
            const auto& entries = log.Capture().Entries();
            // Must stop here on a mismatch, since entries[0] is read next.
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].level, LogLevel::Error);
            EXPECT_THAT(entries[0].message, HasSubstr(file.string()));
            const auto aside = FilesMovedAside(file);
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_THAT(entries[0].message, HasSubstr(aside[0].string()));
            EXPECT_TRUE(ReadBytes(aside[0]) == originalBytes) << "the moved-aside bytes differ";
        }
        // The damaged stores held Key0, so this shows that none of their values were carried over.
        EXPECT_FALSE(store->HasKey(WriterKey(0)));
        store->SetInt("Fresh", 1);
        // Closed first, so the next Open reads Fresh from the file; its empty log shows the
        // replacement is not itself taken for a bad file.
        store.reset();
        ScopedLogCapture log;
        EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("Fresh"), 1);
        EXPECT_TRUE(log.Messages().empty());
    }
}

TEST(SqlitePreferenceStoreTest, MovingAsideTakesCompanionsAndNeverOverwritesAnEarlierBadFile) {
    TempDirectory folder;
    const fs::path file = folder / "prefs.sqlite";
    fs::path wal = file;
    wal += "-wal";
    WriteBytes(file, "first bad file");
    WriteBytes(wal, "its log");
    ScopedLogCapture log;
    // Moves the first bad file and its log away and leaves a fresh store, which the next line
    // overwrites with the second bad file.
    SqlitePreferenceStore::Open(file).reset();
    WriteBytes(file, "second bad file");
    SqlitePreferenceStore::Open(file)->SetInt("Fresh", 1);

    std::vector<std::string> asideContents;
    for (const auto& aside : FilesMovedAside(file)) {
        asideContents.push_back(ReadBytes(aside));
        fs::path asideWal = aside;
        asideWal += "-wal";
        // Directory order is unspecified, so the file is recognised by its contents. Its log must
        // carry the same new name plus -wal, the name SQLite looks for.
        if (asideContents.back() == "first bad file") {
            EXPECT_EQ(ReadBytes(asideWal), "its log");
        }
    }
    EXPECT_THAT(asideContents,
                ::testing::UnorderedElementsAre("first bad file", "second bad file"));
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("Fresh"), 1);
}

}  // namespace
}  // namespace engine
