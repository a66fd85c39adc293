#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Holds the mesh that the object's MeshRenderer draws.
class MeshFilter final : public Component {
  public:
    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

  private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
