/*
 * Defines the layout of a store file and converts between its rows and PreferenceMap.
 * CreateStoreFile stamps a new file with the id and schema version that CheckStore later demands;
 * LoadValues decodes the rows, and BindText and BindValue fill a write statement using the same
 * kind names. CheckStore has to pass before LoadValues, which takes the prefs table and its
 * columns for granted. Failures carry a StoreFault, which decides whether the file may be moved
 * aside or must stay where it is.
 */
#include "engine/storage/sqlite/StoreFormat.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine::sqlite {
namespace {

namespace fs = std::filesystem;

// Marks our files in the SQLite header ("FRST"), so a database of another program is never
// taken for a store.
constexpr int kApplicationId = 0x46525354;
// CheckStore accepts exactly this version, so raising it makes existing files fail the check
// unless they are converted first.
constexpr int kSchemaVersion = 1;

constexpr std::string_view kIntKind = "int";
constexpr std::string_view kFloatKind = "float";
constexpr std::string_view kStringKind = "string";

// The value column has no declared type, so SQLite keeps each value's own storage class: a
// REAL column would store integral doubles as integers and turn -0.0 into 0.
constexpr std::string_view kCreateTable = R"sql(
    CREATE TABLE prefs (
        key   TEXT PRIMARY KEY NOT NULL,
        kind  TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')),
        value
    ) WITHOUT ROWID;
)sql";

// The columns the store reads and writes, with the key that its upsert conflicts on.
constexpr std::string_view kCountStoreColumns =
    "SELECT count(*) FROM pragma_table_info('prefs') "
    "WHERE (name = 'key' AND pk = 1) OR name IN ('kind', 'value')";

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

void RemoveWithCompanions(const fs::path& file) {
    for (const std::string_view suffix : {"", "-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        fs::remove(WithSuffix(file, suffix), ignored);
    }
}

// Makes a rename in folder survive a power cut. Best effort: a lost rename leaves no store,
// and the next start creates one again.
void SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Expects the column order of the select in LoadValues: 1 is the kind, 2 the value. Returns
// nullopt when the kind and SQLite's storage class disagree.
std::optional<PreferenceValue> DecodeValue(sqlite3_stmt* row) {
    const std::string kind = ColumnText(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == kIntKind && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        // SQLite integers have 64 bits: a row of kind "int" holding 3000000000 passes the type
        // test but does not fit, so it falls through to nullopt instead of being cut down.
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(value);
        }
    } else if (kind == kFloatKind && type == SQLITE_FLOAT) {
        // Writing widened the float to a double, which is exact, so narrowing it here gives back
        // the same float.
        return static_cast<float>(sqlite3_column_double(row, 2));
    } else if (kind == kFloatKind && type == SQLITE_NULL) {
        // SQLite stores NaN as NULL.
        return std::numeric_limits<float>::quiet_NaN();
    } else if (kind == kStringKind && type == SQLITE_TEXT) {
        return ColumnText(row, 2);
    }
    return std::nullopt;
}

}  // namespace

StoreFault FaultOf(int sqliteCode) {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    switch (sqliteCode & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            // Only this fault makes SqlitePreferenceStore::Open move the file aside, so codes that
            // don't speak about the file's content must not map to it.
            return StoreFault::NotAStore;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreFault::InUse;
        default:
            return StoreFault::Unavailable;
    }
}

void CheckStore(Connection& db) {
    // Checked first, because another program may use user_version for its own purposes.
    if (db.QueryInt("PRAGMA application_id") != kApplicationId) {
        throw StoreFailure(StoreFault::NotAStore,
                           "it is a SQLite database of another kind, not a preference store");
    }
    const int version = db.QueryInt("PRAGMA user_version");
    if (version > kSchemaVersion) {
        // Unavailable rather than NotAStore, so a store of version 2 stays in place for the build
        // that can read it, while a version of 0 counts as no store.
        throw StoreFailure(StoreFault::Unavailable,
                           fmt::format("it was written by a newer version of the game (schema "
                                       "version {}, this build reads {})",
                                       version, kSchemaVersion));
    }
    if (version != kSchemaVersion) {
        throw StoreFailure(
            StoreFault::NotAStore,
            fmt::format("its schema version is {}, this build reads {}", version, kSchemaVersion));
    }
    // One each for key, kind and value. A missing table counts 0, and a key column that is not the
    // primary key leaves 2.
    if (db.QueryInt(kCountStoreColumns) != 3) {
        throw StoreFailure(StoreFault::NotAStore, "its tables are not those of a preference store");
    }
    // Last, as it walks the whole database. An intact file gives the single row "ok"; otherwise
    // the first problem found becomes the failure's text.
    if (const std::string check = db.QueryText("PRAGMA quick_check"); check != "ok") {
        throw StoreFailure(StoreFault::NotAStore, check);
    }
}

PreferenceMap LoadValues(Connection& db, const fs::path& file) {
    PreferenceMap values;
    const Statement select = db.Prepare("SELECT key, kind, value FROM prefs");
    while (db.Step(select.get())) {
        std::string key = ColumnText(select.get(), 0);
        if (auto value = DecodeValue(select.get())) {
            // A skipped row stays in the file until its key is written or deleted, since loading
            // changes nothing.
            values.emplace(std::move(key), std::move(*value));
        } else {
            // One odd row is no reason to set the player's store aside.
            Log::Warning(
                fmt::format("Preference store '{}': ignored key '{}', whose value does "
                            "not match its kind",
                            file.string(), key));
        }
    }
    return values;
}

void CreateStoreFile(const fs::path& file) {
    const fs::path building = WithSuffix(file, ".new");
    // What a crashed earlier attempt left.
    RemoveWithCompanions(building);
    try {
        {
            // The inner scope closes the connection before the rename. Closing folds the log into
            // the database and removes it, so one file carries everything.
            Connection db(building.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            db.Execute(
                fmt::format("BEGIN; {} PRAGMA application_id = {}; PRAGMA user_version = "
                            "{}; COMMIT;",
                            kCreateTable, kApplicationId, kSchemaVersion));
            // Kept in the file: every later connection appends its writes to a log.
            if (db.QueryText("PRAGMA journal_mode = WAL") != "wal") {
                throw std::runtime_error("cannot switch it to write-ahead logging");
            }
        }
        // Replaces an empty file already at the path, the case in which Open calls this for an
        // existing file.
        fs::rename(building, file);
    } catch (...) {
        RemoveWithCompanions(building);
        throw;
    }
    // Only after the rename, since it is the folder's new entry that has to reach the disk.
    SyncFolder(file.parent_path());
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before the statement runs.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

// Fills parameters 2 and 3 of the upsert; the caller binds the key as 1. Returns the first failing
// code instead of throwing, so that Write can still update the session's values before the error
// is raised.
int BindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
    return std::visit(
        [statement](const auto& typed) {
            using Kind = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<Kind, std::int32_t>) {
                const int code = BindText(statement, 2, kIntKind);
                return code != SQLITE_OK ? code : sqlite3_bind_int(statement, 3, typed);
            } else if constexpr (std::is_same_v<Kind, float>) {
                const int code = BindText(statement, 2, kFloatKind);
                // For NaN, parameter 3 stays unbound, which SQLite takes as NULL and DecodeValue
                // turns back into NaN. This relies on the bindings being cleared after each run,
                // or the previous value would be stored.
                if (code != SQLITE_OK || std::isnan(typed)) {
                    return code;
                }
                return sqlite3_bind_double(statement, 3, typed);
            } else {
                const int code = BindText(statement, 2, kStringKind);
                return code != SQLITE_OK ? code : BindText(statement, 3, typed);
            }
        },
        value);
}

}  // namespace engine::sqlite
