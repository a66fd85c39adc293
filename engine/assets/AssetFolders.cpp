#include "engine/assets/AssetFolders.h"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path& RootOverride() {
    thread_local std::filesystem::path root;
    return root;
}

}  // namespace

std::filesystem::path AssetFolders::Root() {
    const std::filesystem::path& root = RootOverride();
    return root.empty() ? DefaultRoot() : root;
}

void AssetFolders::SetRoot(std::filesystem::path root) {
    RootOverride() = std::move(root);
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
