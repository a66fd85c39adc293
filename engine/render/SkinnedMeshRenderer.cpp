/*
 * Converts between bone pointers and the handles kept for them, and places the mesh's box in the
 * world through the root bone or the object itself.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/scene/Transform.h"

namespace engine {

std::vector<Transform*> SkinnedMeshRenderer::Bones() const {
    std::vector<Transform*> bones;
    bones.reserve(bones_.size());
    for (const Handle<Transform>& bone : bones_) {
        // A null keeps its slot, so the bones after it keep their indices.
        bones.push_back(bone.Get());
    }
    return bones;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bones_.assign(bones.begin(), bones.end());
}

engine::Bounds SkinnedMeshRenderer::Bounds() const {
    const Transform* anchor = rootBone_ ? rootBone_.Get() : GetTransform();
    if (!mesh_) {
        return engine::Bounds(anchor->Position(), Vector3::Zero());
    }
    return WorldBounds(*anchor, mesh_->Bounds());
}

}  // namespace engine
