#pragma once

#include <string>

namespace engine {

// The reward that the ad mediation SDK grants for a watched rewarded video.
struct AdReward {
    std::string label;
    int amount = 0;

    bool operator==(const AdReward&) const = default;
};

}  // namespace engine
