#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/assets/AssetFolders.h"
#include "engine/loop/World.h"
#include "tests/engine/storage/TempDirectory.h"

namespace engine::test {

// A throw-away content folder (Resources/ and Scenes/) that the current world's assets come from
// while it lives; create it after the world.
class ContentFolder {
  public:
    ContentFolder() {
        std::filesystem::create_directory(folder_ / "Resources");
        std::filesystem::create_directory(folder_ / "Scenes");
        AssetFolders::SetRoot(folder_.Path());
    }
    ~ContentFolder() {
        if (World::TryCurrent()) {
            AssetFolders::SetRoot({});
        }
    }

    // Writes a file below the content folder, e.g. "Resources/Stages/Track1.json".
    void Write(const std::string& relativePath, std::string_view text) const {
        const auto path = folder_ / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

  private:
    TempDirectory folder_;
};

}  // namespace engine::test
