#pragma once

#include "engine/kits/HapticType.h"

namespace engine {

// One pattern as the haptics package was asked to play it.
struct HapticPlay {
    HapticType type = HapticType::LightImpact;
    // Whether a device without the pattern may fall back to a plain vibration.
    bool fallbackToVibration = false;
    bool controllerRumble = false;
    // The world's unscaled time in seconds, so the front end can show the pulse for a moment.
    double time = 0.0;
};

}  // namespace engine
