/*
 * Finds fields by a linear scan in the order they were added, and repeats that scan before each
 * append, so a type holds a name at most once.
 */
#include "engine/assets/DescribedType.h"

#include <stdexcept>

namespace engine {

const FieldInfo* DescribedType::FindField(std::string_view name) const {
    for (const FieldInfo& field : fields_) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

void DescribedType::AddField(FieldInfo field) {
    if (FindField(field.name)) {
        throw std::logic_error("Type " + name_ + " describes the field '" + field.name + "' twice");
    }
    fields_.push_back(std::move(field));
}

}  // namespace engine
