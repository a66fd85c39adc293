/*
 * Frees the path of an unreadable file by renaming it and its companions to a name that nothing
 * occupies. The free name is chosen first, counting companions as occupants, because a POSIX
 * rename silently replaces its target. The main file moves before its companions, and the first
 * rename that fails ends the work with an exception.
 */
#include "engine/storage/MoveBadFileAside.h"

#include <array>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <string>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(fs::path path, const std::string& suffix) {
    path += suffix;
    return path;
}

std::string LocalTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:%Y%m%d-%H%M%S}", local);
}

bool AnyExists(const fs::path& file) {
    // symlink_status looks at the link itself, so even a dangling symlink counts as occupying the
    // name.
    if (fs::exists(fs::symlink_status(file))) {
        return true;
    }
    for (const char* suffix : kCompanionSuffixes) {
        if (fs::exists(fs::symlink_status(WithSuffix(file, suffix)))) {
            return true;
        }
    }
    return false;
}

// "<file>.bad-<stamp>", then "-2", "-3"... while an earlier one (or a companion) is in the way.
fs::path FreeAsideName(const fs::path& file) {
    // The clock is read once, so the candidates of one call differ only in the counter: base, then
    // base-2, then base-3.
    const fs::path base = WithSuffix(file, ".bad-" + LocalTimestamp());
    fs::path candidate = base;
    for (int attempt = 2; AnyExists(candidate); ++attempt) {
        candidate = WithSuffix(base, fmt::format("-{}", attempt));
    }
    return candidate;
}

void Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        throw std::runtime_error(fmt::format("Cannot move bad file '{}' aside to '{}': {}",
                                             from.string(), to.string(), error.message()));
    }
}

}  // namespace

fs::path MoveBadFileAside(const fs::path& file) {
    const fs::path aside = FreeAsideName(file);
    Rename(file, aside);
    // A companion left behind would be applied to the fresh file created at the old path.
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (fs::exists(fs::symlink_status(companion))) {
            Rename(companion, WithSuffix(aside, suffix));
        }
    }
    return aside;
}

}  // namespace engine
