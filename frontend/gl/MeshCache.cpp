/*
 * Hands out GPU meshes, building each at its first request and keeping it for the cache's
 * lifetime, so returned references stay valid as more are added.
 */
#include "frontend/gl/MeshCache.h"

#include "engine/log/Log.h"
#include "engine/math/GlmConversions.h"
#include "engine/render/Mesh.h"

namespace frontend {

const GpuMesh& MeshCache::For(const engine::Mesh& mesh, MeshDetail detail) {
    if (const std::optional<engine::PrimitiveType> shape = mesh.Shape()) {
        auto& slot =
            primitives_[static_cast<std::size_t>(*shape)][static_cast<std::size_t>(detail)];
        if (!slot) {
            slot = std::make_unique<GpuMesh>(BuildPrimitive(*shape, detail));
        }
        return *slot;
    }
    auto& slot = placeholders_[mesh.Name()];
    if (!slot) {
        engine::Log::Warning("The window has no vertex data for mesh '" + mesh.Name() +
                             "'; it is drawn as a box of its bounds");
        const engine::Bounds bounds = mesh.Bounds();
        // The centre goes into the box's vertices, so the object's usual matrix places it
        // correctly even when the bounds are off the origin.
        slot = std::make_unique<GpuMesh>(
            BuildBox(engine::ToGlm(bounds.center), engine::ToGlm(bounds.Size())));
    }
    return *slot;
}

}  // namespace frontend
