#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// Evaluates the easing curves.
struct Easing {
    Easing() = delete;

    // Progress at time fraction t; t is clamped to [0, 1], so the ends are exact.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
