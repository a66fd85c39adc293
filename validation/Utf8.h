#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace validation {

// Where text stops being UTF-8: "byte 0xFF at line 3, column 7", or nullopt for valid text.
// Overlong forms, surrogates and code points past U+10FFFF are refused, as a strict decoder
// refuses them.
std::optional<std::string> FirstInvalidUtf8(std::string_view text);

}  // namespace validation
