/*
 * Gives a renderer its own material on demand, computes world boxes for derived classes, and keeps
 * the renderer listed in its world's RenderRegistry while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/loop/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    // Also true after SetSharedMaterial put in another material, which is then copied in turn.
    if (!instance_ || material_ != instance_) {
        instance_ = material_ ? std::make_shared<Material>(*material_)
                              : std::make_shared<Material>("Default-Material");
        instance_->SetName(instance_->Name() + " (Instance)");
        material_ = instance_;
    }
    return material_;
}

engine::Bounds Renderer::WorldBounds(const Transform& transform, const engine::Bounds& local) {
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    // Starts at corner 0 rather than at an empty box on the origin, which would stretch the result
    // to include the origin.
    engine::Bounds world(transform.TransformPoint(min), Vector3::Zero());
    for (int corner = 1; corner < 8; ++corner) {
        // Bits 0, 1 and 2 pick x, y and z: corner 5 (binary 101) takes max.x, min.y, max.z.
        const Vector3 point{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                            corner & 4 ? max.z : min.z};
        world.Encapsulate(transform.TransformPoint(point));
    }
    return world;
}

void Renderer::OnEnable() {
    GetGameObject()->GetWorld().Service<RenderRegistry>().Add(this);
}

void Renderer::OnDisable() {
    GetGameObject()->GetWorld().Service<RenderRegistry>().Remove(this);
}

int Renderer::Layer() const {
    return GetGameObject()->Layer();
}

}  // namespace engine
