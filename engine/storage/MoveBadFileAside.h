#pragma once

#include <filesystem>

namespace engine {

// Renames a file that could not be read, and its SQLite companions (-wal, -shm, -journal),
// to "<file>.bad-<YYYYMMDD-HHMMSS>" beside it, so the bytes stay for inspection and the path
// is free for a fresh file. Never overwrites an earlier moved-aside file. Returns the new path
// of the file; throws std::runtime_error naming both paths when a rename fails.
std::filesystem::path MoveBadFileAside(const std::filesystem::path& file);

}  // namespace engine
