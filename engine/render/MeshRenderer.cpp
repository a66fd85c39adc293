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
    const engine::Bounds local = filter->SharedMesh()->Bounds();
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    engine::Bounds world(transform->TransformPoint(min), Vector3::Zero());
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                            corner & 4 ? max.z : min.z};
        world.Encapsulate(transform->TransformPoint(point));
    }
    return world;
}

}  // namespace engine
