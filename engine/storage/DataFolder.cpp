/*
 * Resolves the folder for per-user files and creates it on demand. Path prefers the override kept
 * in a service of the current world and otherwise asks DefaultPath, which tries environment
 * variables in order.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/loop/World.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The folder a world was told to use; empty for the default.
struct DataFolderOverride {
    fs::path path;
};

// Returns a reference, so SetPath assigns through it.
fs::path& Override() {
    return World::Current().Service<DataFolderOverride>().path;
}

std::optional<fs::path> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || *value == '\0') {
        return std::nullopt;
    }
    return fs::path(value);
}

}  // namespace

fs::path DataFolder::Path() {
    const fs::path folder = Override().empty() ? DefaultPath() : Override();
    std::error_code error;
    // The error_code overload reports a failure here instead of throwing its own exception; a
    // folder that already exists is no error.
    fs::create_directories(folder, error);
    if (error) {
        throw std::runtime_error(fmt::format("Cannot create the data folder '{}': {}",
                                             folder.string(), error.message()));
    }
    return folder;
}

void DataFolder::SetPath(fs::path path) {
    Override() = std::move(path);
}

fs::path DataFolder::DefaultPath() {
    if (auto folder = Variable("FROSTLINE_DATA_DIR")) {
        return *folder;
    }
    // A relative value falls through to HOME, whereas FROSTLINE_DATA_DIR above is taken as given,
    // relative or not.
    if (auto dataHome = Variable("XDG_DATA_HOME"); dataHome && dataHome->is_absolute()) {
        return *dataHome / "frostline";
    }
    if (auto home = Variable("HOME")) {
        return *home / ".local" / "share" / "frostline";
    }
    throw std::runtime_error(
        "Cannot find the data folder: none of FROSTLINE_DATA_DIR, XDG_DATA_HOME and HOME is set");
}

}  // namespace engine
