/*
 * Hides every listed model, then shows one drawn at random and reports it to a callback. Start
 * does this once, and SelectRandomMesh can be called again for a new draw.
 */
#include "gameplay/dressing/RandomMeshActivator.h"

#include "engine/assets/TypeDescription.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

void RandomMeshActivator::MeshData::Describe(engine::TypeDescription<MeshData>& type) {
    type.Field("mesh", &MeshData::mesh).Field("enabled", &MeshData::enabled);
}

void RandomMeshActivator::Describe(engine::TypeDescription<RandomMeshActivator>& type) {
    type.Field("meshData", &RandomMeshActivator::meshData);
}

void RandomMeshActivator::Start() {
    SelectRandomMesh();
}

void RandomMeshActivator::SelectRandomMesh() {
    // With an empty list there is no index to draw, and the callback is not called either.
    if (meshData.empty()) {
        return;
    }
    for (const MeshData& entry : meshData) {
        if (engine::GameObject* mesh = entry.mesh.Get()) {
            mesh->SetActive(false);
        }
    }
    // The upper bound is excluded: three entries give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(meshData.size()));
    engine::GameObject* shown = meshData[static_cast<std::size_t>(pick)].mesh.Get();
    if (shown) {
        shown->SetActive(true);
    }
    if (onRandomMeshActivation) {
        // The argument is null when the drawn entry's handle does not resolve, so a listener has
        // to check it.
        onRandomMeshActivation(shown);
    }
}
