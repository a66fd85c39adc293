#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "frontend/draw/PrimitiveMeshes.h"
#include "frontend/gl/GpuMesh.h"

namespace engine {
class Mesh;
}

namespace frontend {

// The GPU copies of the meshes the scene draws: the built-in shapes, and for a mesh without
// vertex data a box of its bounds (logged once), so a missing model still shows where it is.
class MeshCache {
  public:
    const GpuMesh& For(const engine::Mesh& mesh, MeshDetail detail);

  private:
    // By shape, then detail.
    std::array<std::array<std::unique_ptr<GpuMesh>, 3>, 6> primitives_;
    std::map<std::string, std::unique_ptr<GpuMesh>> placeholders_;
};

}  // namespace frontend
