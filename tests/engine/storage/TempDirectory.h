/*
 * Owns a uniquely named scratch folder for as long as the object lives.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include <unistd.h>

namespace engine::test {

// A fresh folder under the system temp folder, removed with its content at the end.
class TempDirectory {
  public:
    TempDirectory() {
        std::random_device random;
        const auto root = std::filesystem::temp_directory_path();
        // create_directory returns false when the name is already taken, so the loop draws another
        // number until this object has made the folder itself; other failures throw.
        do {
            path_ = root / ("frostline-storage-" + std::to_string(::getpid()) + "-" +
                            std::to_string(random()));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempDirectory() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, under the first owner.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::test
