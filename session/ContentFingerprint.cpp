/*
 * Walks the folder to collect relative paths, sorts them, then reads each file whole and feeds its
 * name, size and bytes into one running 64-bit hash. What is fed, and in which order, is part of
 * the result: changing either gives unchanged content a different fingerprint.
 */
#include "session/ContentFingerprint.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace session {
namespace {

// FNV-1a: identifies content, it does not guard against anyone forging it.
class Fnv1a64 {
  public:
    // The cast keeps a byte above 0x7f from sign-extending into the upper hash bits where char is
    // signed.
    void Add(std::string_view bytes) {
        for (const char byte : bytes) {
            hash_ = (hash_ ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
        }
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::string ContentFingerprint(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error)) {
        if (entry->is_regular_file()) {
            files.push_back(entry->path().lexically_relative(folder));
        }
    }
    // A failed step also ends the loop, so this check keeps a partial list from being hashed.
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot read the content folder {}: {}", folder.string(), error.message()));
    }
    // Directory order differs between file systems; the generic form between platforms.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.generic_string() < b.generic_string(); });
    Fnv1a64 hash;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(folder / file, std::ios::binary);
        if (!in.is_open()) {
            throw std::runtime_error(
                fmt::format("cannot read the content file {}", (folder / file).string()));
        }
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        const std::string name = file.generic_string();
        hash.Add(name);
        // The length of 1 is needed: built from the literal alone, the view would be empty and add
        // no separator.
        hash.Add(std::string_view("\0", 1));
        // The size marks where the content ends: a file a holding xy feeds a, NUL, 2, NUL, xy.
        hash.Add(fmt::format("{}", bytes.size()));
        hash.Add(std::string_view("\0", 1));
        hash.Add(bytes);
    }
    return fmt::format("fnv1a64:{:016x}", hash.Value());
}

}  // namespace session
