#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

// A move from one state (or from any state) to another once all conditions hold, and with an
// exit time, once the state has played that far.
struct AnimatorTransition {
    // The `from` of transitions that leave whichever state is playing.
    static constexpr const char* kAnyState = "Any";

    std::string from = kAnyState;
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    bool hasExitTime = false;
    // Normalised time of the state (1 = one full play) from which the transition may fire.
    float exitTime = 1.0f;
    // Whether a transition from any state may restart the state that is playing.
    bool canTransitionToSelf = true;
};

}  // namespace engine
