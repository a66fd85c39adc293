#pragma once

#include <string>

namespace engine {

// A call placed on a state's clip: when playback passes `time` (seconds into the clip), the
// animator hands the event to the receivers on its object, which dispatch on functionName.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName{};
    std::string stringParameter{};
    int intParameter = 0;
    float floatParameter = 0.0f;
};

}  // namespace engine
