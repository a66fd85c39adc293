#pragma once

#include <string>
#include <string_view>

#include "engine/physics/NavMeshHit.h"
#include "engine/physics/NavMeshTriangulation.h"

namespace engine {

// The familiar static navigation-mesh interface, on the current thread's world.
class NavMesh {
  public:
    static constexpr int AllAreas() { return -1; }

    // The nearest point of the mesh within maxDistance of sourcePosition, on the areas of
    // areaMask (bit n for area n).
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    static NavMeshTriangulation CalculateTriangulation();
    // The index of the named area, or -1.
    static int GetAreaFromName(std::string_view areaName);

    // Installs the world's mesh; source names where it came from in error messages.
    static bool SetTriangulation(NavMeshTriangulation triangulation,
                                 std::string_view source = "code");
    static void SetAreaName(int area, std::string name);
};

}  // namespace engine
