#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace VarnLibrary {

// A universal time as stored text, in the ISO 8601 form "2024-05-01T09:30:00Z".
std::string FormatUtcTime(std::chrono::sys_seconds time);
// Reads exactly that form; empty for any other text or an impossible date.
std::optional<std::chrono::sys_seconds> ParseUtcTime(std::string_view text);

}  // namespace VarnLibrary
