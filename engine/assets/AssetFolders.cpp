#include "engine/assets/AssetFolders.h"

#include <cstdlib>

#include "engine/loop/World.h"

namespace engine {
namespace {

// The content folder a world was given, so two worlds can read two content packs.
struct ContentRoot {
    std::filesystem::path path;  // empty: the default, not yet looked for
};

}  // namespace

std::filesystem::path AssetFolders::Root() {
    World* world = World::TryCurrent();
    if (!world) {
        return DefaultRoot();
    }
    // The default is searched for once per world: the search reads the folders up from here,
    // and every load asks.
    std::filesystem::path& root = world->Service<ContentRoot>().path;
    if (root.empty()) {
        root = DefaultRoot();
    }
    return root;
}

void AssetFolders::SetRoot(std::filesystem::path root) {
    World::Current().Service<ContentRoot>().path = std::move(root);
}

std::filesystem::path AssetFolders::DefaultRoot() {
    if (const char* variable = std::getenv("FROSTLINE_ASSETS_DIR"); variable && *variable) {
        return variable;
    }
    std::error_code error;
    const std::filesystem::path start = std::filesystem::current_path(error);
    for (std::filesystem::path folder = start; !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets" / "Resources", error)) {
            return folder / "assets";
        }
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return start / "assets";
}

}  // namespace engine
