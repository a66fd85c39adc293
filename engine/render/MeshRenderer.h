#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter with the renderer's material.
class MeshRenderer final : public Renderer {
  public:
    // The mesh's bounds carried to world space; an empty box at the object without a mesh.
    engine::Bounds Bounds() const override;
};

}  // namespace engine
