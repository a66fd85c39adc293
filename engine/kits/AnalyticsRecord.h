#pragma once

#include <string>

#include "engine/kits/EventParameters.h"

namespace engine {

// One event as an analytics service received it.
struct AnalyticsRecord {
    std::string service;
    std::string event;
    EventParameters parameters;
    // The world's unscaled time in seconds when the event arrived.
    double time = 0.0;
};

}  // namespace engine
