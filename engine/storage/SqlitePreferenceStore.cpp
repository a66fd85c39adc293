#include "engine/storage/SqlitePreferenceStore.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/MoveBadFileAside.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks our files in the SQLite header ("FRST"), so a database of another program is never
// taken for a store.
constexpr int kApplicationId = 0x46525354;
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;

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

// The file exists but is not a usable store; what() is the reason.
class BadStoreFile : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Another connection holds the file locked; moving it aside would take it from under them.
class StoreInUse : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

[[noreturn]] void ThrowError(sqlite3* db, int code) {
    const std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    const int primaryCode = code & 0xff;
    if (primaryCode == SQLITE_BUSY || primaryCode == SQLITE_LOCKED) {
        throw StoreInUse(reason);
    }
    throw BadStoreFile(reason);
}

void Check(sqlite3* db, int code) {
    if (code != SQLITE_OK) {
        ThrowError(db, code);
    }
}

void Execute(sqlite3* db, const std::string& sql) {
    Check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr));
}

Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    Check(db, sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                 SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return Statement(statement);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Steps a one-row query; column 0 of its row is read by read.
template <typename Read>
auto QueryOne(sqlite3* db, std::string_view sql, Read read) {
    const Statement query = Prepare(db, sql);
    const int code = sqlite3_step(query.get());
    if (code != SQLITE_ROW) {
        ThrowError(db, code == SQLITE_DONE ? SQLITE_ERROR : code);
    }
    return read(query.get());
}

int QueryInt(sqlite3* db, std::string_view sql) {
    return QueryOne(db, sql, [](sqlite3_stmt* row) { return sqlite3_column_int(row, 0); });
}

std::string QueryText(sqlite3* db, std::string_view sql) {
    return QueryOne(db, sql, [](sqlite3_stmt* row) { return ColumnText(row, 0); });
}

void CreateSchema(sqlite3* db) {
    // The journal mode is kept in the file; see the synchronous setting in Connect.
    Execute(db, "PRAGMA journal_mode = WAL");
    Execute(db, fmt::format("BEGIN; {} PRAGMA application_id = {}; PRAGMA user_version = {}; "
                            "COMMIT;",
                            kCreateTable, kApplicationId, kSchemaVersion));
}

void CheckSchema(sqlite3* db, int applicationId) {
    if (applicationId != kApplicationId) {
        throw BadStoreFile("it is a SQLite database of another kind, not a preference store");
    }
    if (const int version = QueryInt(db, "PRAGMA user_version"); version != kSchemaVersion) {
        throw BadStoreFile(
            fmt::format("its schema version is {}, this build reads {}", version, kSchemaVersion));
    }
    if (const std::string check = QueryText(db, "PRAGMA quick_check"); check != "ok") {
        throw BadStoreFile(check);
    }
}

std::optional<PreferenceValue> DecodeValue(sqlite3_stmt* row) {
    const std::string kind = ColumnText(row, 1);
    const int type = sqlite3_column_type(row, 2);
    if (kind == kIntKind && type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(value);
        }
    } else if (kind == kFloatKind && type == SQLITE_FLOAT) {
        return static_cast<float>(sqlite3_column_double(row, 2));
    } else if (kind == kFloatKind && type == SQLITE_NULL) {
        // SQLite stores NaN as NULL.
        return std::numeric_limits<float>::quiet_NaN();
    } else if (kind == kStringKind && type == SQLITE_TEXT) {
        return ColumnText(row, 2);
    }
    return std::nullopt;
}

PreferenceMap LoadValues(sqlite3* db, const fs::path& file) {
    PreferenceMap values;
    const Statement select = Prepare(db, "SELECT key, kind, value FROM prefs");
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        if (auto value = DecodeValue(select.get())) {
            values.emplace(std::move(key), std::move(*value));
        } else {
            // Left in the file untouched; one odd row is no reason to set the player's store aside.
            Log::Warning(
                fmt::format("Preference store '{}': ignored key '{}', whose value does "
                            "not match its kind",
                            file.string(), key));
        }
    }
    if (code != SQLITE_DONE) {
        ThrowError(db, code);
    }
    return values;
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

// Binds ?2 (kind) and ?3 (value).
int BindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
    return std::visit(
        [statement](const auto& typed) {
            using Kind = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<Kind, std::int32_t>) {
                const int code = BindText(statement, 2, kIntKind);
                return code != SQLITE_OK ? code : sqlite3_bind_int(statement, 3, typed);
            } else if constexpr (std::is_same_v<Kind, float>) {
                const int code = BindText(statement, 2, kFloatKind);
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

void CreateParentFolder(const fs::path& file) {
    const fs::path folder = file.parent_path();
    std::error_code error;
    if (!folder.empty()) {
        fs::create_directories(folder, error);
    }
    if (error) {
        throw std::runtime_error(
            fmt::format("Cannot create the folder of preference store '{}': {}", file.string(),
                        error.message()));
    }
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

}  // namespace

struct SqlitePreferenceStore::Impl {
    fs::path file;
    PreferenceMap values;
    // Declared before the statements, so they are finalized before it closes.
    Database db;
    Statement upsert;
    Statement remove;
    Statement removeAll;

    // Opens and checks file; BadStoreFile when its content is not a usable store.
    static std::unique_ptr<Impl> Connect(const fs::path& file);

    // Runs a write statement whose binding returned bindCode. A failed write is logged
    // and kept in memory, so the running game stays consistent.
    void Run(sqlite3_stmt* statement, int bindCode, std::string_view what) {
        const int code = bindCode != SQLITE_OK ? bindCode : sqlite3_step(statement);
        if (code != SQLITE_DONE) {
            Log::Error(fmt::format("Preference store '{}' could not {}: {}", file.string(), what,
                                   sqlite3_errmsg(db.get())));
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

std::unique_ptr<SqlitePreferenceStore::Impl> SqlitePreferenceStore::Impl::Connect(
    const fs::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    impl->db.reset(raw);
    try {
        Check(raw, opened);
        sqlite3* db = impl->db.get();
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // Until the file is known to be a store, closing must not checkpoint a log into it:
        // a bad file is moved aside byte for byte.
        Check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
        const int applicationId = QueryInt(db, "PRAGMA application_id");
        if (applicationId == 0 && QueryInt(db, "SELECT count(*) FROM sqlite_schema") == 0) {
            CreateSchema(db);
        } else {
            CheckSchema(db, applicationId);
        }
        // WAL with synchronous=FULL: each write is its own transaction, appended to the log
        // and synced before the setter returns, so it survives a killed process and a power
        // cut too; a write costs one append and one fsync of the log, not of the database.
        Execute(db, "PRAGMA synchronous = FULL");
        impl->values = LoadValues(db, file);
        Check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
        impl->upsert = Prepare(db,
                               "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                               "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, "
                               "value = excluded.value");
        impl->remove = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
        impl->removeAll = Prepare(db, "DELETE FROM prefs");
    } catch (const StoreInUse& inUse) {
        throw std::runtime_error(fmt::format(
            "Preference store '{}' is in use by another process: {}", file.string(), inUse.what()));
    }
    return impl;
}

fs::path SqlitePreferenceStore::DefaultFile() {
    return DataFolder::Path() / "prefs.sqlite";
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& requested) {
    // Absolute, so SQLite (built to accept URIs) never reads a name like "file:x" as one.
    const fs::path file = fs::absolute(requested);
    CreateParentFolder(file);
    try {
        return std::unique_ptr<SqlitePreferenceStore>(
            new SqlitePreferenceStore(Impl::Connect(file)));
    } catch (const BadStoreFile& bad) {
        if (!Exists(file)) {
            throw std::runtime_error(
                fmt::format("Cannot create preference store '{}': {}", file.string(), bad.what()));
        }
        fs::path aside;
        try {
            aside = MoveBadFileAside(file);
        } catch (const std::runtime_error& moveFailure) {
            throw std::runtime_error(fmt::format("Preference store '{}' is unusable ({}). {}",
                                                 file.string(), bad.what(), moveFailure.what()));
        }
        Log::Error(
            fmt::format("Preference store '{}' is unusable ({}); moved it to '{}' and "
                        "started a fresh store",
                        file.string(), bad.what(), aside.string()));
    }
    try {
        return std::unique_ptr<SqlitePreferenceStore>(
            new SqlitePreferenceStore(Impl::Connect(file)));
    } catch (const BadStoreFile& bad) {
        throw std::runtime_error(
            fmt::format("Cannot create preference store '{}': {}", file.string(), bad.what()));
    }
}

SqlitePreferenceStore::SqlitePreferenceStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

const fs::path& SqlitePreferenceStore::File() const {
    return impl_->file;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    impl_->Run(impl_->remove.get(), BindText(impl_->remove.get(), 1, key),
               fmt::format("delete key '{}'", key));
    if (const auto found = impl_->values.find(key); found != impl_->values.end()) {
        impl_->values.erase(found);
    }
}

void SqlitePreferenceStore::DeleteAll() {
    impl_->Run(impl_->removeAll.get(), SQLITE_OK, "delete all keys");
    impl_->values.clear();
}

const PreferenceValue* SqlitePreferenceStore::Find(std::string_view key) const {
    const auto found = impl_->values.find(key);
    return found != impl_->values.end() ? &found->second : nullptr;
}

void SqlitePreferenceStore::Write(std::string_view key, PreferenceValue value) {
    sqlite3_stmt* upsert = impl_->upsert.get();
    int bindCode = BindText(upsert, 1, key);
    if (bindCode == SQLITE_OK) {
        bindCode = BindValue(upsert, value);
    }
    impl_->Run(upsert, bindCode, fmt::format("save key '{}'", key));
    impl_->values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace engine
