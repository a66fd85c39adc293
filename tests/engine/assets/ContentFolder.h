#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/assets/AssetFolders.h"

namespace engine::test {

// A throw-away content folder (Resources/ and Scenes/) that the thread's assets come from while
// it lives.
class ContentFolder {
  public:
    ContentFolder() {
        std::random_device random;
        const auto temp = std::filesystem::temp_directory_path();
        do {
            root_ = temp / ("frostline-assets-" + std::to_string(::getpid()) + "-" +
                            std::to_string(random()));
        } while (!std::filesystem::create_directory(root_));
        std::filesystem::create_directory(root_ / "Resources");
        std::filesystem::create_directory(root_ / "Scenes");
        AssetFolders::SetRoot(root_);
    }
    ~ContentFolder() {
        AssetFolders::SetRoot({});
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Writes a file below the content folder, e.g. "Resources/Stages/Track1.json".
    void Write(const std::string& relativePath, std::string_view text) const {
        const auto path = root_ / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

  private:
    std::filesystem::path root_;
};

}  // namespace engine::test
