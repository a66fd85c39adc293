#pragma once

#include <filesystem>
#include <string>

namespace session {

// What identifies a version of the content pack: a hash of every file below the folder, their
// paths and bytes ("fnv1a64:0123456789abcdef"). A session record keeps it, so a replay refuses
// content that would play differently. Throws std::runtime_error naming a file it cannot read.
std::string ContentFingerprint(const std::filesystem::path& folder);

}  // namespace session
