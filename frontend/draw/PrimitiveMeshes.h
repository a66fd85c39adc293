#pragma once

#include "engine/render/Mesh.h"
#include "frontend/draw/MeshData.h"

namespace frontend {

// How finely round shapes are cut (16, 12 or 8 segments around): small and far objects are
// drawn with fewer vertices, which is most of a software renderer's cost.
enum class MeshDetail { High, Medium, Low };

// The coarsest cut whose facets stay within 1.3 pixels of the true outline (as far as 16
// segments allow), for a shape with that local scale drawn at `pixelsPerUnit` screen pixels
// per world unit. The curves' radius decides, not the object's length: a thin limb is as round
// as a small ball.
MeshDetail DetailFor(engine::PrimitiveType type, glm::vec3 scale, float pixelsPerUnit);

// The built-in shapes at the engine's sizes (see engine::PrimitiveType), centred on the
// object's origin, with outward normals and texture coordinates.
MeshData BuildPrimitive(engine::PrimitiveType type, MeshDetail detail = MeshDetail::High);

// An axis-aligned box filling the bounds: what a mesh without vertex data is drawn as.
MeshData BuildBox(glm::vec3 center, glm::vec3 size);

}  // namespace frontend
