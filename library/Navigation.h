#pragma once

#include <string_view>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/NavMeshAgent.h"

namespace VarnLibrary {

// Queries on the world's navigation mesh, limited to one named area. The Try operations
// sample up to safeCount times and give the zero vector and false when none hits (a safeCount
// of 0 or less always fails). An area name the mesh does not know is logged and fails.
class Navigation {
  public:
    Navigation() = delete;

    static constexpr std::string_view kDefaultArea = "Walkable";
    static constexpr int kDefaultSafeCount = 30;

    // Whether the area has a point within the agent's radius of the agent.
    static bool IsOnValidPosition(const engine::NavMeshAgent* agent,
                                  std::string_view areaName = kDefaultArea);

    // A mesh point near a random point of the mesh's bounding box.
    static bool TryGetValidPointInNavMesh(engine::Vector3& position,
                                          std::string_view areaName = kDefaultArea,
                                          int safeCount = kDefaultSafeCount);
    static engine::Vector3 GetValidPointInNavMesh(std::string_view areaName = kDefaultArea,
                                                  int safeCount = kDefaultSafeCount);

    // A mesh point near a random point within dist of origin.
    static bool TryGetRandomReachablePointInRadius(engine::Vector3 origin, float dist,
                                                   engine::Vector3& position,
                                                   std::string_view areaName = kDefaultArea,
                                                   int safeCount = kDefaultSafeCount);
    static engine::Vector3 GetRandomReachablePointInRadius(engine::Vector3 origin, float dist,
                                                           std::string_view areaName = kDefaultArea,
                                                           int safeCount = kDefaultSafeCount);

  private:
    static engine::Bounds GetNavMeshBounds();
};

}  // namespace VarnLibrary
