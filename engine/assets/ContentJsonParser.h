#pragma once

#include <string_view>

#include "engine/assets/JsonFile.h"

namespace engine {

// Parses the text of a content file (comments allowed). Besides malformed JSON, rejects what the
// JSON library would accept silently or fail on unsafely: a key written twice in one object, a
// number too large for a double (1e999), and nesting deeper than kMaxJsonDepth. Throws
// AssetError naming the file and the JSON path of the problem; nothing here recurses.
Json ParseContentJson(std::string_view text, std::string_view displayName);

}  // namespace engine
