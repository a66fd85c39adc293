#pragma once

#include <string>

#include "engine/kits/BannerPosition.h"
#include "engine/math/Color.h"

namespace engine {

// A banner of the ad mediation SDK as the front end draws it.
struct BannerState {
    std::string adUnitId;
    BannerPosition position = BannerPosition::BottomCenter;
    Color backgroundColor = Color::Black();
    bool visible = false;
};

}  // namespace engine
