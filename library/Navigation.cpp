/*
 * Finds points on the navigation mesh by drawing random candidates and sampling the mesh near each
 * one. The public operations differ in how they draw a candidate, from the mesh's bounding box or
 * from a ball around an origin, and share SampleWithRetries for the area lookup, the attempt limit
 * and the failure result. The variants that return a vector call their Try counterpart and drop
 * its flag.
 */
#include "library/Navigation.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/NavMesh.h"
#include "library/BoundsExt.h"

namespace VarnLibrary {

namespace {

// Search distance around each candidate, so a returned point may lie this much outside the
// requested radius or box.
constexpr float kSampleDistance = 10.0f;

// The single bit of the named area; none (logged) for a name without an area, whose shift
// would be undefined.
std::optional<int> AreaMask(std::string_view areaName) {
    const int area = engine::NavMesh::GetAreaFromName(areaName);
    if (area < 0) {
        engine::Log::Error(fmt::format("Navigation: no navigation area is named \"{}\"", areaName));
        return std::nullopt;
    }
    // SamplePosition takes a set of areas as bits: area 3 becomes 1 << 3 = 8.
    return 1 << area;
}

// Samples near the candidates drawn by nextCandidate under the retry rule: each attempt
// samples once and then counts safeCount down; below 0 the operation fails even if that
// sample hit.
template <class NextCandidate>
bool SampleWithRetries(engine::Vector3& position, std::string_view areaName, int safeCount,
                       NextCandidate nextCandidate) {
    // Zeroed before the first exit, so an unknown area also leaves the zero vector.
    position = engine::Vector3::Zero();
    const std::optional<int> mask = AreaMask(areaName);
    if (!mask) {
        return false;
    }
    while (true) {
        engine::NavMeshHit hit;
        const bool found =
            engine::NavMesh::SamplePosition(nextCandidate(), hit, kSampleDistance, *mask);
        // With safeCount 1 the first sample counts down to 0 and may succeed; after a miss, a
        // second sample counts to -1 and is discarded, hit or not.
        if (--safeCount < 0) {
            return false;
        }
        if (found) {
            position = hit.position;
            return true;
        }
    }
}

}  // namespace

bool Navigation::IsOnValidPosition(const engine::NavMeshAgent* agent, std::string_view areaName) {
    const std::optional<int> mask = AreaMask(areaName);
    if (!mask) {
        return false;
    }
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(agent->GetTransform()->Position(), hit, agent->Radius(),
                                           *mask);
}

engine::Bounds Navigation::GetNavMeshBounds() {
    const engine::NavMeshTriangulation mesh = engine::NavMesh::CalculateTriangulation();
    if (mesh.vertices.empty()) {
        return engine::Bounds();
    }
    // Starts as a zero-size box on a real vertex, so the box does not stretch to a point off the
    // mesh.
    engine::Bounds bounds(mesh.vertices.front(), engine::Vector3::Zero());
    for (const engine::Vector3& vertex : mesh.vertices) {
        bounds.Encapsulate(vertex);
    }
    return bounds;
}

bool Navigation::TryGetValidPointInNavMesh(engine::Vector3& position, std::string_view areaName,
                                           int safeCount) {
    const engine::Bounds bounds = GetNavMeshBounds();
    return SampleWithRetries(position, areaName, safeCount,
                             [&bounds] { return BoundsExt::GetRandomPointInside(bounds); });
}

engine::Vector3 Navigation::GetValidPointInNavMesh(std::string_view areaName, int safeCount) {
    engine::Vector3 position;
    // On failure the caller gets the zero vector, which looks the same as a hit at the origin; use
    // the Try form where that matters.
    TryGetValidPointInNavMesh(position, areaName, safeCount);
    return position;
}

bool Navigation::TryGetRandomReachablePointInRadius(engine::Vector3 origin, float dist,
                                                    engine::Vector3& position,
                                                    std::string_view areaName, int safeCount) {
    // A fresh candidate for every attempt: sampling the same point again gives the same miss.
    return SampleWithRetries(position, areaName, safeCount, [origin, dist] {
        return origin + engine::Random::InsideUnitSphere() * dist;
    });
}

engine::Vector3 Navigation::GetRandomReachablePointInRadius(engine::Vector3 origin, float dist,
                                                            std::string_view areaName,
                                                            int safeCount) {
    engine::Vector3 position;
    TryGetRandomReachablePointInRadius(origin, dist, position, areaName, safeCount);
    return position;
}

}  // namespace VarnLibrary
