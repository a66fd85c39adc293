#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// Project-wide tween settings of the current world.
class TweenSettings {
  public:
    // The ease of new tweens that set none; OutQuad unless changed.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);
};

}  // namespace engine
