#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"

namespace engine {

// One clip of an animator: how long it plays, whether it loops, and its events. There are no
// authored animation clips: `motion` names the procedural motion a renderer poses the model
// with while the state plays (for instance "skate", "spin", "jump"); empty holds the rest pose.
struct AnimatorState {
    std::string name{};
    float duration = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events{};
    std::string motion{};
};

}  // namespace engine
