#pragma once

#include <string>

#include "engine/kits/AdReward.h"

namespace VarnLibrary {

// What the facade's events carry.

// A service or the advert set-up is ready.
struct SDKReady {};

// Something happened to an advert of this ad unit.
struct AdUnitEvent {
    std::string adUnitId;
};

// An advert of this ad unit failed to display, with the ad mediation SDK's error code.
struct AdUnitFailure {
    std::string adUnitId;
    int errorCode = 0;
};

// A rewarded video of this ad unit granted its reward.
struct AdUnitReward {
    std::string adUnitId;
    engine::AdReward reward;
};

}  // namespace VarnLibrary
