#pragma once

#include <string>

#include "engine/kits/EventParameters.h"

namespace engine {

// An analytics event that the ad kit logs and hands to whoever forwards it to the services.
struct KitAnalyticsEvent {
    std::string name;
    EventParameters parameters;
};

}  // namespace engine
