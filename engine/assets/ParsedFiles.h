#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/assets/JsonFile.h"

namespace engine {

// Parsed content files shared by worlds that read the same content at once, such as the
// simulator's games on many threads: each file is parsed once for all of them, and again only
// when its size or modification time changes. A parse that fails is not kept, so every reader
// hears of the fault. Safe to use from many threads.
class ParsedFiles {
  public:
    // The file's parsed document. Throws AssetError as JsonFile does.
    std::shared_ptr<const Json> Parse(const std::filesystem::path& file,
                                      const std::string& displayName);

  private:
    struct Entry {
        std::uintmax_t size;
        std::filesystem::file_time_type written;
        std::shared_ptr<const Json> root;
    };

    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
