#pragma once

#include "engine/kits/AdReward.h"

namespace engine {

// How the stand-in adverts of one format behave, so that every path of the game can be driven.
// Times are real (unscaled) seconds: adverts load and show while the game clock is stopped.
struct AdBehaviour {
    float loadSeconds = 0.5f;
    bool failToLoad = false;
    bool failToDisplay = false;
    float showSeconds = 2.0f;
    // Rewarded videos only: whether watching to the end grants the reward.
    bool grantReward = true;
    AdReward reward{"coins", 1};
    // Revenue reported for each impression, in dollars.
    double revenue = 0.01;
};

}  // namespace engine
