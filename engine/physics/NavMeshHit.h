#pragma once

#include <limits>

#include "engine/math/Vector3.h"

namespace engine {

// The result of a navigation-mesh query: the point found, its distance from the query's
// source and the area mask bit of its triangle. Without a hit the point and distance are
// infinite.
struct NavMeshHit {
    Vector3 position{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                     std::numeric_limits<float>::infinity()};
    float distance = std::numeric_limits<float>::infinity();
    int mask = 0;
    bool hit = false;
};

}  // namespace engine
