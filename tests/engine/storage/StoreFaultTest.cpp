// A valid save meets a machine that cannot serve it: the store must fail clearly and leave the
// file exactly as it was. Each fault is set up for real where the machine allows it and
// injected into SQLite's file layer everywhere.
#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/storage/StoreError.h"
#include "tests/engine/storage/FaultyVfs.h"
#include "tests/engine/storage/MachineConditions.h"
#include "tests/engine/storage/StoreFiles.h"
#include "tests/engine/storage/TempDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::FilesMovedAside;
using test::MachineFault;
using test::ReadBytes;
using test::RunSql;
using ::testing::HasSubstr;

constexpr std::size_t kSmallDiskBytes = 256 * 1024;
constexpr std::size_t kWriteVersionOffset = 18;

const PreferenceMap& SavedValues() {
    static const PreferenceMap values = {
        {"LevelsCleared", 7}, {"PlayerName", std::string("Ada")}, {"Progress", 0.5f}};
    return values;
}

void Save(const fs::path& file) {
    const auto store = SqlitePreferenceStore::Open(file);
    store->SetInt("LevelsCleared", 7);
    store->SetString("PlayerName", "Ada");
    store->SetFloat("Progress", 0.5f);
}

void SetByte(const fs::path& file, std::size_t offset, char value) {
    std::string bytes = ReadBytes(file);
    bytes[offset] = value;
    test::WriteBytes(file, bytes);
}

// Everything a case may set up, undone when the fault is lifted. Permissions stay enforced
// until the end, so what a fault left behind (an index only root could write) shows after it.
class Machine {
  public:
    Machine() : file_(temp_ / "prefs.sqlite") {}
    ~Machine() {
        Lift();
        permissions_.reset();
    }

    const fs::path& File() const { return file_; }
    test::FaultyVfs& Vfs() { return vfs_; }

    // Moves the store onto a small disk of its own; false when the machine has none.
    bool UseSmallDisk(std::string& whyNot) {
        disk_.emplace(kSmallDiskBytes);
        whyNot = disk_->WhyUnavailable();
        file_ = disk_->Path() / "prefs.sqlite";
        return whyNot.empty();
    }
    test::SmallDisk& Disk() { return *disk_; }

    // Makes file permissions count for this thread; false when they cannot.
    bool EnforcePermissions(std::string& whyNot) {
        permissions_.emplace();
        whyNot = permissions_->WhyUnavailable();
        return whyNot.empty();
    }

    void Chmod(const fs::path& path, fs::perms perms) {
        chmodded_.push_back({path, fs::status(path).permissions()});
        fs::permissions(path, perms);
    }

    // Another connection takes the store's write lock and keeps it.
    void HoldWriteLock() {
        ASSERT_EQ(sqlite3_open(file_.c_str(), &holder_), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }

    void Lift() {
        vfs_.Inject(MachineFault::None);
        if (disk_) {
            disk_->Free();
        }
        for (auto it = chmodded_.rbegin(); it != chmodded_.rend(); ++it) {
            fs::permissions(it->first, it->second);
        }
        chmodded_.clear();
        if (holder_) {
            sqlite3_close(holder_);
            holder_ = nullptr;
        }
    }

  private:
    test::TempDirectory temp_;
    std::optional<test::SmallDisk> disk_;
    fs::path file_;
    std::optional<test::EnforcedFilePermissions> permissions_;
    std::vector<std::pair<fs::path, fs::perms>> chmodded_;
    sqlite3* holder_ = nullptr;
    test::FaultyVfs vfs_;
};

// A test's name: the case's name with '_' for every character a name cannot hold.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// Sets the fault up on a saved store; returns why it cannot be, or nothing.
using Arrange = std::function<std::optional<std::string>(Machine&)>;

Arrange Injected(MachineFault fault) {
    return [fault](Machine& machine) -> std::optional<std::string> {
        machine.Vfs().Inject(fault);
        return std::nullopt;
    };
}

Arrange FillTheDisk() {
    return [](Machine& machine) -> std::optional<std::string> {
        machine.Disk().Fill();
        return std::nullopt;
    };
}

Arrange HoldTheWriteLock() {
    return [](Machine& machine) -> std::optional<std::string> {
        machine.HoldWriteLock();
        return std::nullopt;
    };
}

Arrange WithPermissions(std::function<void(Machine&)> arrange) {
    return [arrange](Machine& machine) -> std::optional<std::string> {
        if (std::string whyNot; !machine.EnforcePermissions(whyNot)) {
            return whyNot;
        }
        arrange(machine);
        return std::nullopt;
    };
}

struct FaultCase {
    const char* name;
    bool onSmallDisk;
    // Changes the saved file itself: it stays so after the fault is lifted.
    std::function<void(const fs::path&)> alterSave;
    Arrange arrange;
    // In the error of an open for writing.
    const char* reason;
    // Whether the store can still be read while the fault lasts.
    bool readable;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

const FaultCase kFaultCases[] = {
    {"full disk", true, nullptr, FillTheDisk(), "disk I/O error", false},
    {"full disk, injected", false, nullptr, Injected(MachineFault::DiskFull), "disk I/O error",
     false},
    {"read-only folder", false, nullptr, WithPermissions([](Machine& machine) {
         machine.Chmod(machine.File().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
     }),
     "readonly database", false},
    {"read-only folder, injected", false, nullptr, Injected(MachineFault::ReadOnlyFolder),
     "readonly database", false},
    {"unreadable file", false, nullptr,
     WithPermissions([](Machine& machine) { machine.Chmod(machine.File(), fs::perms::none); }),
     "unable to open", false},
    {"unreadable file, injected", false, nullptr, Injected(MachineFault::UnreadableFile),
     "unable to open", false},
    {"read-only file", false, nullptr, WithPermissions([](Machine& machine) {
         machine.Chmod(machine.File(), fs::perms::owner_read | fs::perms::group_read);
     }),
     "can only be read", true},
    {"read-only file, injected", false, nullptr, Injected(MachineFault::ReadOnlyFile),
     "can only be read", true},
    {"write lock held by another process", false, nullptr, HoldTheWriteLock(),
     "in use by another process", true},
    // SQLite reads a file format version it does not know as read-only.
    {"unknown write version in the header", false,
     [](const fs::path& file) { SetByte(file, kWriteVersionOffset, 3); },
     Injected(MachineFault::None), "can only be read", true},
    {"schema of a newer build", false,
     [](const fs::path& file) { RunSql(file, "PRAGMA user_version = 2"); },
     Injected(MachineFault::None), "newer version of the game", false},
};

class StoreFaultTest : public ::testing::TestWithParam<FaultCase> {};

INSTANTIATE_TEST_SUITE_P(Machine, StoreFaultTest, ::testing::ValuesIn(kFaultCases),
                         CaseName<FaultCase>);

TEST_P(StoreFaultTest, AValidSaveIsNeverMovedOrChangedAndTheErrorSaysWhy) {
    const FaultCase& fault = GetParam();
    Machine machine;
    if (std::string whyNot; fault.onSmallDisk && !machine.UseSmallDisk(whyNot)) {
        GTEST_SKIP() << "no small disk: " << whyNot;
    }
    const fs::path& file = machine.File();
    Save(file);
    if (fault.alterSave) {
        fault.alterSave(file);
    }
    const std::string savedBytes = ReadBytes(file);
    if (const auto whyNot = fault.arrange(machine)) {
        GTEST_SKIP() << "cannot set up the fault: " << *whyNot;
    }

    ScopedLogCapture log;
    EXPECT_THAT([&] { SqlitePreferenceStore::Open(file); },
                ::testing::ThrowsMessage<StoreError>(
                    ::testing::AllOf(HasSubstr(file.string()), HasSubstr(fault.reason))));
    if (fault.readable) {
        EXPECT_EQ(SqlitePreferenceStore::Read(file), SavedValues());
    } else {
        EXPECT_THAT([&] { SqlitePreferenceStore::Read(file); },
                    ::testing::ThrowsMessage<StoreError>(HasSubstr(file.string())));
    }
    EXPECT_TRUE(log.Messages().empty());

    machine.Lift();
    EXPECT_TRUE(ReadBytes(file) == savedBytes) << "the save changed";
    EXPECT_TRUE(FilesMovedAside(file).empty());
    if (!fault.alterSave) {
        SqlitePreferenceStore::Open(file).reset();
        EXPECT_EQ(SqlitePreferenceStore::Read(file), SavedValues());
        EXPECT_TRUE(log.Messages().empty());
    }
}

struct WriteFaultCase {
    const char* name;
    bool onSmallDisk;
    Arrange arrange;
    const char* reason;
};

void PrintTo(const WriteFaultCase& c, std::ostream* out) {
    *out << c.name;
}

const WriteFaultCase kWriteFaultCases[] = {
    {"full disk", true, FillTheDisk(), "full"},
    {"full disk, injected", false, Injected(MachineFault::DiskFull), "full"},
    {"write lock taken by another process", false, HoldTheWriteLock(), "locked"},
};

class StoreWriteFaultTest : public ::testing::TestWithParam<WriteFaultCase> {};

INSTANTIATE_TEST_SUITE_P(Machine, StoreWriteFaultTest, ::testing::ValuesIn(kWriteFaultCases),
                         CaseName<WriteFaultCase>);

// The game goes on with the value, but learns that it was not saved.
TEST_P(StoreWriteFaultTest, AWriteThatIsNotSavedIsReportedAndTheSaveKeepsItsValue) {
    const WriteFaultCase& fault = GetParam();
    Machine machine;
    if (std::string whyNot; fault.onSmallDisk && !machine.UseSmallDisk(whyNot)) {
        GTEST_SKIP() << "no small disk: " << whyNot;
    }
    const fs::path& file = machine.File();
    Save(file);
    {
        World world;
        PlayerPrefs::SetStore(SqlitePreferenceStore::Open(file));
        if (const auto whyNot = fault.arrange(machine)) {
            GTEST_SKIP() << "cannot set up the fault: " << *whyNot;
        }
        ScopedLogCapture log;
        EXPECT_FALSE(PlayerPrefs::SetInt("LevelsCleared", 8));
        EXPECT_EQ(PlayerPrefs::GetInt("LevelsCleared"), 8);
        ASSERT_EQ(log.Capture().Entries().size(), 1u);
        const LogEntry& entry = log.Capture().Entries()[0];
        EXPECT_EQ(entry.level, LogLevel::Error);
        EXPECT_THAT(entry.message,
                    ::testing::AllOf(HasSubstr(file.string()), HasSubstr("'LevelsCleared'"),
                                     HasSubstr(fault.reason)));
        EXPECT_THROW(PlayerPrefs::Store()->SetInt("LevelsCleared", 9), StoreError);
        machine.Lift();
    }
    EXPECT_EQ(SqlitePreferenceStore::Open(file)->GetInt("LevelsCleared"), 7);
}

}  // namespace
}  // namespace engine
