#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace engine::sqlite {

// A failed SQLite call, with SQLite's message and extended result code.
class SqliteError : public std::runtime_error {
  public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }

  private:
    int code_;
};

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// One connection to a database file. Every failed call throws SqliteError.
class Connection {
  public:
    // name and flags as sqlite3_open_v2 takes them.
    Connection(const std::string& name, int flags);

    sqlite3* Get() const { return db_.get(); }

    // Throws SqliteError for any code other than SQLITE_OK.
    void Check(int code) const;
    void Execute(const std::string& sql);
    Statement Prepare(std::string_view sql);
    // Steps statement; true for a row, false when it is done.
    bool Step(sqlite3_stmt* statement);
    // Column 0 of the first row of a query.
    int QueryInt(std::string_view sql);
    std::string QueryText(std::string_view sql);

    // Whether the file only allows reading (opened read-only, a read-only file, a file format
    // this SQLite cannot write). Known once the file has been read.
    bool IsReadOnly() const;
    // Whether closing the last connection copies the write-ahead log into the database file.
    void SetCheckpointOnClose(bool checkpoint);

  private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    [[noreturn]] void Throw(int code) const;

    std::unique_ptr<sqlite3, Closer> db_;
};

// The URI that opens file as immutable: read without locks, without its log and without
// creating anything beside it. Open it with SQLITE_OPEN_URI.
std::string ImmutableUri(const std::filesystem::path& file);

// Text of column `column` of the current row; empty for NULL.
std::string ColumnText(sqlite3_stmt* row, int column);

}  // namespace engine::sqlite
