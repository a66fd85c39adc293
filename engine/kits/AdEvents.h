#pragma once

#include <string>

#include "engine/kits/AdFormat.h"
#include "engine/kits/AdReward.h"

namespace engine {

// The notification records of the ad mediation SDK.

struct AdSdkInitialized {};

struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    // The placement the advert was shown for; empty for loads.
    std::string placement;
    double revenue = 0.0;
};

enum class AdErrorCode {
    NoFill = 204,
    NotInitialized = -1,
    MissingAdUnitId = -2,
    NotReady = -24,
    AlreadyShowing = -23,
    DisplayFailed = -4205,
};

struct AdError {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

struct AdRewardReceived {
    AdInfo ad;
    AdReward reward;
};

}  // namespace engine
