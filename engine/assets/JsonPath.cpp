/*
 * Builds the pointer text by collecting the links from a position up to the document, then writing
 * them in reverse. The document has no parent and adds no step, so its text is empty.
 */
#include "engine/assets/JsonPath.h"

#include <vector>

namespace engine {

std::string JsonPath::Text() const {
    std::vector<const JsonPath*> steps;
    for (const JsonPath* step = this; step->parent_; step = step->parent_) {
        steps.push_back(step);
    }
    std::string text;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        text += '/';
        if ((*step)->isIndex_) {
            text += std::to_string((*step)->index_);
            continue;
        }
        // Escaping character by character keeps an inserted '~' from being escaped again: "a/b~"
        // becomes "a~1b~0".
        for (char c : (*step)->key_) {
            if (c == '~') {
                text += "~0";
            } else if (c == '/') {
                text += "~1";
            } else {
                text += c;
            }
        }
    }
    return text;
}

}  // namespace engine
