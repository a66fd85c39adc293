#pragma once

#include <string>

namespace VarnLibrary {

// The ad unit ids of one platform.
struct AdIds {
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
};

}  // namespace VarnLibrary
