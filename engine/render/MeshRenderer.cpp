/*
 * Works out the bounds afresh on each call from the object's transform and its MeshFilter, so a
 * swapped mesh needs no cache refreshed.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"

namespace engine {

engine::Bounds MeshRenderer::Bounds() const {
    const Transform* transform = GetTransform();
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        return engine::Bounds(transform->Position(), Vector3::Zero());
    }
    return WorldBounds(*transform, filter->SharedMesh()->Bounds());
}

}  // namespace engine
