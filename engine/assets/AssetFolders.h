#pragma once

#include <filesystem>

namespace engine {

// Where the content pack lives: a folder holding Resources/ (templates, config and text assets,
// named by their path below it without extension) and Scenes/ (<Name>.json).
class AssetFolders {
  public:
    AssetFolders() = delete;

    // The current world's content folder: the one it was given, else DefaultRoot() (also when
    // no world exists).
    static std::filesystem::path Root();
    // Gives the current world its content folder (the installed game, a test's own content);
    // an empty path goes back to the default. Other worlds keep theirs. Needs a current world.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Resources() { return Root() / "Resources"; }
    static std::filesystem::path Scenes() { return Root() / "Scenes"; }

    // $FROSTLINE_ASSETS_DIR if set, else the nearest "assets" folder with a Resources folder in
    // the working directory or one of its parents, else "assets" in the working directory.
    static std::filesystem::path DefaultRoot();
};

}  // namespace engine
