#include "engine/storage/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/MoveBadFileAside.h"
#include "engine/storage/StoreError.h"
#include "engine/storage/sqlite/Connection.h"
#include "engine/storage/sqlite/StoreFormat.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using sqlite::Connection;
using sqlite::SqliteError;
using sqlite::Statement;
using sqlite::StoreFailure;
using sqlite::StoreFault;

// Long enough to wait out another process's single write, short enough to report a store
// that another game holds open.
constexpr int kBusyTimeoutMs = 2000;

void CreateParentFolder(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) {
        throw StoreError(fmt::format("Cannot create the folder of preference store '{}': {}",
                                     file.string(), error.message()));
    }
}

// A missing or empty file holds nothing, so it may become a fresh store.
bool IsMissingOrEmpty(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) {
        return true;
    }
    if (error) {
        throw StoreError(fmt::format("Cannot look at preference store '{}': {}", file.string(),
                                     error.message()));
    }
    return fs::is_regular_file(status) && fs::file_size(file, error) == 0 && !error;
}

bool Allows(const fs::path& file, int mode) {
    return ::faccessat(AT_FDCWD, file.c_str(), mode, AT_EACCESS) == 0;
}

// SQLite gives a file it can only read an index ("-shm") that it can only read too, and that
// index would keep the game from writing once the file is writable again; so a read-only file
// is refused before SQLite touches it.
void RefuseReadOnlyFile(const fs::path& file) {
    if (Allows(file, R_OK) && !Allows(file, W_OK)) {
        throw StoreFailure(StoreFault::Unavailable, "it can only be read (a read-only file)");
    }
}

// How to open file for reading only. For the same reason as above, a file this process may not
// write is read as immutable (without creating an index) unless a log holds writes to replay.
std::string ReadOnlyName(const fs::path& file) {
    fs::path log = file;
    log += "-wal";
    std::error_code error;
    const bool hasLog = fs::file_size(log, error) > 0 && !error;
    return Allows(file, W_OK) || hasLog ? file.string() : sqlite::ImmutableUri(file);
}

// Opens file and checks, reading only, that it is an intact store of ours; its values go to
// values. Until the file is known to be ours, closing does not checkpoint a log into it, so
// a file moved aside keeps its bytes.
Connection ConnectChecked(const std::string& name, const fs::path& file, int flags,
                          PreferenceMap& values) {
    try {
        Connection db(name, flags);
        sqlite3_busy_timeout(db.Get(), kBusyTimeoutMs);
        db.SetCheckpointOnClose(false);
        sqlite::CheckStore(db);
        values = sqlite::LoadValues(db, file);
        return db;
    } catch (const SqliteError& error) {
        throw StoreFailure(sqlite::FaultOf(error.Code()), error.what());
    }
}

// Refuses a connection that could not write, so no setter ever fails for a reason known now.
void MakeWritable(Connection& db) {
    try {
        if (db.IsReadOnly()) {
            throw StoreFailure(StoreFault::Unavailable,
                               "it can only be read (a read-only file, or a file format this "
                               "SQLite cannot write)");
        }
        // Takes the write lock and lets it go: another process writing the store shows now.
        db.Execute("BEGIN IMMEDIATE; ROLLBACK;");
        db.SetCheckpointOnClose(true);
        // WAL with synchronous=FULL: each write is its own transaction, appended to the log
        // and synced before the setter returns, so it survives a killed process and a power
        // cut too; a write costs one append and one fsync of the log, not of the database.
        db.Execute("PRAGMA synchronous = FULL");
    } catch (const SqliteError& error) {
        throw StoreFailure(sqlite::FaultOf(error.Code()), error.what());
    }
}

StoreError Unusable(const fs::path& file, const StoreFailure& failure) {
    if (failure.Fault() == StoreFault::InUse) {
        return StoreError(fmt::format("Preference store '{}' is in use by another process ({})",
                                      file.string(), failure.what()));
    }
    return StoreError(
        fmt::format("Cannot use preference store '{}': {}; the file was left as it is",
                    file.string(), failure.what()));
}

void CreateFresh(const fs::path& file) {
    try {
        sqlite::CreateStoreFile(file);
    } catch (const std::exception& error) {
        throw StoreError(
            fmt::format("Cannot create preference store '{}': {}", file.string(), error.what()));
    }
}

// Moves a file that is not a store of ours out of the way, keeping every byte.
void SetAside(const fs::path& file, const StoreFailure& failure) {
    fs::path aside;
    try {
        aside = MoveBadFileAside(file);
    } catch (const std::runtime_error& moveFailure) {
        throw StoreError(fmt::format("Preference store '{}' is unusable ({}). {}", file.string(),
                                     failure.what(), moveFailure.what()));
    }
    Log::Error(
        fmt::format("Preference store '{}' is unusable ({}); moved it to '{}' and "
                    "started a fresh store",
                    file.string(), failure.what(), aside.string()));
}

}  // namespace

struct SqlitePreferenceStore::Impl {
    fs::path file;
    PreferenceMap values;
    // Before the statements, so they are finalized before it closes.
    std::optional<Connection> db;
    Statement upsert;
    Statement remove;
    Statement removeAll;

    // Opens and checks file; StoreFailure when it cannot serve as a writable store.
    static std::unique_ptr<Impl> Connect(const fs::path& file);

    // Runs a write statement whose binding returned bindCode; StoreError when it fails.
    void Run(sqlite3_stmt* statement, int bindCode, std::string_view what) {
        const int code = bindCode != SQLITE_OK ? bindCode : sqlite3_step(statement);
        const std::string reason = code == SQLITE_DONE ? "" : sqlite3_errmsg(db->Get());
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (code != SQLITE_DONE) {
            throw StoreError(
                fmt::format("Preference store '{}' could not {}: {}", file.string(), what, reason));
        }
    }
};

std::unique_ptr<SqlitePreferenceStore::Impl> SqlitePreferenceStore::Impl::Connect(
    const fs::path& file) {
    RefuseReadOnlyFile(file);
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->db.emplace(ConnectChecked(file.string(), file, SQLITE_OPEN_READWRITE, impl->values));
    MakeWritable(*impl->db);
    try {
        impl->upsert = impl->db->Prepare(
            "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
            "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        impl->remove = impl->db->Prepare("DELETE FROM prefs WHERE key = ?1");
        impl->removeAll = impl->db->Prepare("DELETE FROM prefs");
    } catch (const SqliteError& error) {
        throw StoreFailure(sqlite::FaultOf(error.Code()), error.what());
    }
    return impl;
}

fs::path SqlitePreferenceStore::FileIn(const fs::path& folder) {
    return folder / "prefs.sqlite";
}

fs::path SqlitePreferenceStore::DefaultFile() {
    return FileIn(DataFolder::Path());
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& requested) {
    // Absolute, so SQLite (built to accept URIs) never reads a name like "file:x" as one.
    const fs::path file = fs::absolute(requested);
    CreateParentFolder(file);
    if (IsMissingOrEmpty(file)) {
        CreateFresh(file);
    }
    try {
        return std::unique_ptr<SqlitePreferenceStore>(
            new SqlitePreferenceStore(Impl::Connect(file)));
    } catch (const StoreFailure& failure) {
        if (failure.Fault() != StoreFault::NotAStore) {
            throw Unusable(file, failure);
        }
        SetAside(file, failure);
    }
    CreateFresh(file);
    try {
        return std::unique_ptr<SqlitePreferenceStore>(
            new SqlitePreferenceStore(Impl::Connect(file)));
    } catch (const StoreFailure& failure) {
        throw StoreError(
            fmt::format("Cannot create preference store '{}': {}", file.string(), failure.what()));
    }
}

PreferenceMap SqlitePreferenceStore::Read(const fs::path& requested) {
    const fs::path file = fs::absolute(requested);
    PreferenceMap values;
    if (IsMissingOrEmpty(file)) {
        return values;
    }
    try {
        ConnectChecked(ReadOnlyName(file), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, values);
    } catch (const StoreFailure& failure) {
        throw StoreError(
            fmt::format("Cannot read preference store '{}': {}; the file was left "
                        "as it is",
                        file.string(), failure.what()));
    }
    return values;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

const fs::path& SqlitePreferenceStore::File() const {
    return impl_->file;
}

// Each change reaches the session's values even when the file refuses it, so the running game
// stays consistent; the StoreError tells the caller the change is not saved.
void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (const auto found = impl_->values.find(key); found != impl_->values.end()) {
        impl_->values.erase(found);
    }
    sqlite3_stmt* remove = impl_->remove.get();
    impl_->Run(remove, sqlite::BindText(remove, 1, key), fmt::format("delete key '{}'", key));
}

void SqlitePreferenceStore::DeleteAll() {
    impl_->values.clear();
    impl_->Run(impl_->removeAll.get(), SQLITE_OK, "delete all keys");
}

const PreferenceMap& SqlitePreferenceStore::Values() const {
    return impl_->values;
}

const PreferenceValue* SqlitePreferenceStore::Find(std::string_view key) const {
    const auto found = impl_->values.find(key);
    return found != impl_->values.end() ? &found->second : nullptr;
}

void SqlitePreferenceStore::Write(std::string_view key, PreferenceValue value) {
    sqlite3_stmt* upsert = impl_->upsert.get();
    int bindCode = sqlite::BindText(upsert, 1, key);
    if (bindCode == SQLITE_OK) {
        bindCode = sqlite::BindValue(upsert, value);
    }
    impl_->values.insert_or_assign(std::string(key), std::move(value));
    impl_->Run(upsert, bindCode, fmt::format("save key '{}'", key));
}

}  // namespace engine
