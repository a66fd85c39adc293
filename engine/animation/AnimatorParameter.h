#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType {
    Trigger,  // set until a transition consumes it or it is reset
    Int,
    Float,
    Bool,
};

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // The starting value: Int and Bool read it as a number (Bool: non-zero is true); triggers
    // always start unset.
    float defaultValue = 0.0f;
};

}  // namespace engine
