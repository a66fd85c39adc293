/*
 * Forwards each static navigation call to the NavMeshData service of the current world, holding no
 * state itself.
 */
#include "engine/physics/NavMesh.h"

#include "engine/loop/World.h"
#include "engine/physics/NavMeshData.h"

namespace engine {
namespace {

// Looked up on every call, so a change of the current world takes effect at once.
NavMeshData& Current() {
    return World::Current().Service<NavMeshData>();
}

}  // namespace

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    return Current().SamplePosition(sourcePosition, hit, maxDistance, areaMask);
}

// Returns a copy of the whole mesh, so callers should keep the result rather than ask repeatedly.
NavMeshTriangulation NavMesh::CalculateTriangulation() {
    return Current().Triangulation();
}

int NavMesh::GetAreaFromName(std::string_view areaName) {
    return Current().AreaFromName(areaName);
}

bool NavMesh::SetTriangulation(NavMeshTriangulation triangulation, std::string_view source) {
    return Current().SetTriangulation(std::move(triangulation), source);
}

void NavMesh::SetAreaName(int area, std::string name) {
    Current().SetAreaName(area, std::move(name));
}

}  // namespace engine
