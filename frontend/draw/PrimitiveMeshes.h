#pragma once

#include "engine/render/Mesh.h"
#include "frontend/draw/MeshData.h"

namespace frontend {

// How finely round shapes are cut: small and far objects are drawn with fewer vertices, which
// is most of a software renderer's cost.
enum class MeshDetail { High, Low };

// The built-in shapes at the engine's sizes (see engine::PrimitiveType), centred on the
// object's origin, with outward normals and texture coordinates.
MeshData BuildPrimitive(engine::PrimitiveType type, MeshDetail detail = MeshDetail::High);

// An axis-aligned box filling the bounds: what a mesh without vertex data is drawn as.
MeshData BuildBox(glm::vec3 center, glm::vec3 size);

}  // namespace frontend
