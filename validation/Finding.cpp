/*
 * Writes a finding as one line, leaving out the bracketed part when expected is empty.
 */
#include "validation/Finding.h"

#include "engine/assets/JsonFile.h"

namespace validation {

std::string Finding::Text() const {
    std::string text = engine::ContentLocation(file, path) + ": " + problem;
    if (!expected.empty()) {
        text += " (expected " + expected + ")";
    }
    return text;
}

}  // namespace validation
