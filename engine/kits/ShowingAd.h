#pragma once

#include <string>

#include "engine/kits/AdFormat.h"

namespace engine {

// The full-screen advert on screen, for the front end's overlay.
struct ShowingAd {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::string placement;
    float remainingSeconds = 0.0f;
};

}  // namespace engine
