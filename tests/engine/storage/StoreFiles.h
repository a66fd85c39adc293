/*
 * Prepares and inspects store files from outside the store, so tests can set up a file and see
 * what became of it. It is handled as raw bytes or, through RunSql, as a database.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace engine::test {

inline std::string ReadBytes(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string, with no error.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the caller goes on.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Files in folder named "<prefix>..." without the SQLite companion suffixes.
inline std::vector<std::filesystem::path> MainFilesStartingWith(const std::filesystem::path& folder,
                                                                const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Leaving companions out makes one moved store one entry, even with its -wal beside it.
        const bool companion =
            name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.starts_with(prefix) && !companion) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Files the store moved aside beside file.
inline std::vector<std::filesystem::path> FilesMovedAside(const std::filesystem::path& file) {
    return MainFilesStartingWith(file.parent_path(), file.filename().string() + ".bad-");
}

// Runs sql on file through a connection of its own, as another program would.
inline void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT_EQ ends only this function; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace engine::test
