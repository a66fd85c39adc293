#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/sqlite/Connection.h"

namespace engine::sqlite {

// What a failed open says about the file.
enum class StoreFault {
    // Not a database, damaged, or another program's: no store of ours to keep in place.
    NotAStore,
    // Another connection holds the write lock.
    InUse,
    // The machine's fault (disk, permissions) or a store this build cannot write: the file may
    // be a good store, so it stays where it is.
    Unavailable,
};

class StoreFailure : public std::runtime_error {
  public:
    StoreFailure(StoreFault fault, const std::string& reason)
        : std::runtime_error(reason), fault_(fault) {}
    StoreFault Fault() const { return fault_; }

  private:
    StoreFault fault_;
};

// Only "not a database" and corruption are faults of the file; every other error is the
// machine's or another process's.
StoreFault FaultOf(int sqliteCode);

// Checks, reading only, that db is an intact store of ours: application id, schema version,
// table layout and integrity. Throws StoreFailure, or SqliteError when a read fails.
void CheckStore(Connection& db);

// Every row. A row whose value does not match its kind (only an edited file has one) is left in
// the file and skipped with a warning naming the file.
PreferenceMap LoadValues(Connection& db, const std::filesystem::path& file);

// Writes an empty store to file, which is missing or empty: built beside it and renamed over
// it, so the path never holds a half-made store. Throws std::runtime_error.
void CreateStoreFile(const std::filesystem::path& file);

int BindText(sqlite3_stmt* statement, int index, std::string_view text);
// Binds ?2 (kind) and ?3 (value).
int BindValue(sqlite3_stmt* statement, const PreferenceValue& value);

}  // namespace engine::sqlite
