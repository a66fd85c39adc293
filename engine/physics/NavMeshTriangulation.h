#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A navigation mesh as plain triangles: three vertex indices per triangle and one area index
// (0 to 31) per triangle.
struct NavMeshTriangulation {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<int> areas;
};

}  // namespace engine
