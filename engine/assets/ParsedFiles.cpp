#include "engine/assets/ParsedFiles.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ContentJsonParser.h"

namespace engine {

std::shared_ptr<const Json> ParsedFiles::Parse(const std::filesystem::path& file,
                                               const std::string& displayName) {
    std::error_code error;
    const std::string key = std::filesystem::absolute(file, error).lexically_normal().string();
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
    // A file that cannot be looked at is read as usual, which reports why.
    const bool known = !error;
    if (known) {
        const std::lock_guard lock(mutex_);
        if (auto found = entries_.find(key); found != entries_.end() &&
                                             found->second.size == size &&
                                             found->second.written == written) {
            return found->second.root;
        }
    }
    // Parsed outside the lock, so threads reading other files do not wait.
    auto root = std::make_shared<const Json>(ParseContentJson(ReadTextFile(file), displayName));
    if (known) {
        const std::lock_guard lock(mutex_);
        entries_.insert_or_assign(key, Entry{size, written, root});
    }
    return root;
}

}  // namespace engine
