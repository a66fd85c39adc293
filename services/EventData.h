#pragma once

#include <string>

#include "engine/kits/EventParameters.h"

namespace VarnLibrary {

// An analytics event waiting in a service's queue.
struct EventData {
    std::string eventName;
    engine::EventParameters parameters;
    // Social events only: add the player's experiment group when the event goes out. Kept with
    // the event, so one queued before the group could be read still gets it.
    bool sendExperimentGroup = false;

    bool operator==(const EventData&) const = default;
};

}  // namespace VarnLibrary
