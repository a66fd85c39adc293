#pragma once

#include <memory>
#include <string>

#include "engine/assets/FieldAccessor.h"

namespace engine {

class ValueType;

// One described field: its authored name, the kind of value it holds and how to reach it.
struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    std::shared_ptr<const FieldAccessor> accessor;
};

}  // namespace engine
