#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Handle.h"

namespace engine {

class Transform;

// Draws a mesh deformed by a skeleton: the bones are transforms anywhere in the scene, usually
// the hierarchy of an animated model, and the mesh moves with its root bone. Sharing one
// skeleton between several renderers (a skin swapped onto a model) is a matter of giving them
// the same bones.
class SkinnedMeshRenderer final : public Renderer {
  public:
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    // Null when unset or destroyed.
    Transform* RootBone() const { return rootBone_.Get(); }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }
    // In skinning order; a destroyed bone reads null.
    std::vector<Transform*> Bones() const;
    void SetBones(const std::vector<Transform*>& bones);

    // The mesh's bounds carried to world space by the root bone (the object itself without
    // one); an empty box there without a mesh.
    engine::Bounds Bounds() const override;

  private:
    std::shared_ptr<const Mesh> mesh_;
    Handle<Transform> rootBone_;
    std::vector<Handle<Transform>> bones_;
};

}  // namespace engine
