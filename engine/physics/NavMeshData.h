#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/physics/NavMeshHit.h"
#include "engine/physics/NavMeshTriangulation.h"

namespace engine {

// The navigation mesh of one world (World::Service<NavMeshData>()) and its area names. Areas
// 0, 1 and 2 are "Walkable", "Not Walkable" and "Jump"; others can be named.
class NavMeshData {
  public:
    static constexpr int AreaCount() { return static_cast<int>(kAreaCount); }

    NavMeshData();

    // Replaces the mesh. A malformed mesh is refused with an error naming source and the
    // fault, and the current mesh stays.
    bool SetTriangulation(NavMeshTriangulation triangulation, std::string_view source);
    const NavMeshTriangulation& Triangulation() const { return mesh_; }

    // The point of the mesh nearest to source, on triangles whose area bit is in areaMask,
    // if it lies within maxDistance.
    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const;

    // The area's index, or -1 for a name no area has.
    int AreaFromName(std::string_view name) const;
    void SetAreaName(int area, std::string name);

  private:
    static constexpr std::size_t kAreaCount = 32;

    NavMeshTriangulation mesh_;
    std::array<std::string, kAreaCount> areaNames_;
};

}  // namespace engine
