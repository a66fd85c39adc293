#pragma once

#include <string>

namespace engine {

enum class AnimatorConditionMode {
    If,        // a trigger is set, or a bool is true
    IfNot,     // a bool is false
    Greater,   // an int or float is above the threshold
    Less,      // an int or float is below the threshold
    Equals,    // an int equals the threshold
    NotEqual,  // an int differs from the threshold
};

// One test on a parameter that a transition needs.
struct AnimatorCondition {
    std::string parameter{};
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

}  // namespace engine
