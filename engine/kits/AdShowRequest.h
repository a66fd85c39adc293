#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/kits/AdEvents.h"
#include "engine/kits/EventParameters.h"

namespace engine {

// What the game asks the ad kit to show: where in the game, with which event parameters and at
// which level, and what to call back. Every callback is optional.
struct AdShowRequest {
    std::string placement;
    EventParameters eventParameters;
    std::optional<int> level;

    std::function<void()> onDisplayed;
    std::function<void()> onHidden;
    std::function<void(const AdError&)> onFailedToDisplay;
    std::function<void(const AdReward&)> onRewardReceived;
};

}  // namespace engine
