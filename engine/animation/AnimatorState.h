#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine {

// One clip of an animator: how long it plays, whether it loops, and its events.
struct AnimatorState {
    std::string name{};
    float duration = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events{};
};

}  // namespace engine
