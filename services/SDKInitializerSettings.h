#pragma once

#include <string>
#include <vector>

#include "engine/kits/AttributionConfig.h"
#include "engine/kits/BannerPosition.h"
#include "engine/math/Color.h"

namespace VarnLibrary {

// How the facade is configured in the scene: which services it starts and how. Ids, keys and
// tokens are not here: they come from the kit settings file.
struct SDKInitializerSettings {
    // Keep the facade across scene loads.
    bool dontDestroy = false;
    // Use the ad mediation SDK.
    bool initializeAds = false;
    bool verboseLogging = false;
    // The remote variables to read and announce.
    std::vector<std::string> variableKeys;
    // Create and show the facade's own banner.
    bool initializeBanners = false;
    engine::BannerPosition bannerPosition = engine::BannerPosition::BottomCenter;
    engine::Color bannerBgColor = engine::Color::Black();
    bool initializeSocial = false;
    bool initializeAppAnalytics = false;
    bool initializeAttribution = false;
    engine::AttributionEnvironment attributionEnvironment = engine::AttributionEnvironment::Sandbox;
    bool initializeGameStats = false;
};

}  // namespace VarnLibrary
