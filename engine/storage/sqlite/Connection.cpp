/*
 * Wraps a SQLite handle so that failed calls surface as SqliteError and handles are released by
 * their owners. Calls that return a plain result code go through Check, while Step sorts out rows
 * and completion itself; both end in Throw, which picks the best message available.
 */
#include "engine/storage/sqlite/Connection.h"

namespace engine::sqlite {

Connection::Connection(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // Owned before the check, because sqlite3_open_v2 usually returns a handle even when it fails:
    // it must still be closed, and Throw reads the error message from it.
    db_.reset(raw);
    Check(code);
    sqlite3_extended_result_codes(raw, 1);
}

void Connection::Check(int code) const {
    if (code != SQLITE_OK) {
        Throw(code);
    }
}

void Connection::Throw(int code) const {
    // The connection's message is more precise ("no such table: x") when it has one.
    const bool hasMessage = db_ && sqlite3_errcode(db_.get()) != SQLITE_OK;
    // Without a message on the connection, the code passed in is reported with SQLite's generic
    // text for it.
    const int extended = hasMessage ? sqlite3_extended_errcode(db_.get()) : code;
    throw SqliteError(extended, hasMessage ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code));
}

void Connection::Execute(const std::string& sql) {
    Check(sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

Statement Connection::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                             SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return Statement(statement);
}

bool Connection::Step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW || code == SQLITE_DONE) {
        return code == SQLITE_ROW;
    }
    Throw(code);
}

int Connection::QueryInt(std::string_view sql) {
    const Statement query = Prepare(sql);
    // A query without rows gives 0, which the caller can't tell from a stored 0. The statement is
    // finalized on return.
    return Step(query.get()) ? sqlite3_column_int(query.get(), 0) : 0;
}

std::string Connection::QueryText(std::string_view sql) {
    const Statement query = Prepare(sql);
    return Step(query.get()) ? ColumnText(query.get(), 0) : std::string();
}

bool Connection::IsReadOnly() const {
    return sqlite3_db_readonly(db_.get(), "main") != 0;
}

void Connection::SetCheckpointOnClose(bool checkpoint) {
    // The SQLite option is the negative one, "no checkpoint on close", hence the swapped 0 and 1.
    Check(sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1,
                            nullptr));
}

std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        // In a URI "?" starts the parameters, "#" the fragment and "%" an escape, so a path
        // "/a?b%" must become "file:/a%3fb%25?immutable=1".
        switch (c) {
            case '%':
                uri += "%25";
                break;
            case '?':
                uri += "%3f";
                break;
            case '#':
                uri += "%23";
                break;
            default:
                uri += c;
        }
    }
    return uri + "?immutable=1";
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. Using the count keeps embedded zero bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

}  // namespace engine::sqlite
