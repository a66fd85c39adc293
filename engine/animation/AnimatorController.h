#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

// The state machine an animator plays: parameters, states and transitions between them.
// Plain data, built in code or loaded from an asset, and shared by the animators that use it.
// Members of these structs all have initialisers, so partial brace initialisation is clean.
struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorState> states{};
    // The state an animator starts in; empty means the first state.
    std::string defaultState{};
    // Tried in order; transitions from any state come before those of the playing state.
    std::vector<AnimatorTransition> transitions{};

    const AnimatorParameter* FindParameter(std::string_view parameterName) const;
    const AnimatorState* FindState(std::string_view stateName) const;
    // What is wrong with the controller, one message per problem; empty when it is sound.
    std::vector<std::string> Validate() const;
};

}  // namespace engine
