/*
 * Turns a slash-separated field name into a pointer into the asset's document by walking both
 * together and stopping at the first part that is not written.
 */
#include "validation/rules/Places.h"

#include <nlohmann/json.hpp>

#include "validation/ContentCheck.h"
#include "validation/TemplateSource.h"

namespace validation {

std::string AssetFieldPlace(const ContentCheck& check, const ContentFile& file,
                            std::string_view field) {
    const engine::Json* node = check.Document(file);
    if (!node || !node->contains("fields")) {
        return "";
    }
    node = &(*node)["fields"];
    std::string pointer = "/fields";
    // With two entries written, "dynamicStages/3/path" stops at 3 and yields
    // "/fields/dynamicStages". The pointer grows only after a step succeeds, so it names an
    // existing node.
    while (!field.empty()) {
        const std::string_view head = field.substr(0, field.find('/'));
        field = head.size() == field.size() ? std::string_view() : field.substr(head.size() + 1);
        if (node->is_object() && node->contains(std::string(head))) {
            node = &(*node)[std::string(head)];
        } else if (node->is_array() && !head.empty() &&
                   head.find_first_not_of("0123456789") == std::string_view::npos &&
                   std::stoul(std::string(head)) < node->size()) {
            node = &(*node)[std::stoul(std::string(head))];
        } else {
            break;
        }
        pointer += '/';
        pointer += PointerToken(head);
    }
    return pointer;
}

}  // namespace validation
