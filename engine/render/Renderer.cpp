#include "engine/render/Renderer.h"

#include "engine/loop/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::GetMaterial() {
    if (!instance_ || material_ != instance_) {
        instance_ = material_ ? std::make_shared<Material>(*material_)
                              : std::make_shared<Material>("Default-Material");
        instance_->SetName(instance_->Name() + " (Instance)");
        material_ = instance_;
    }
    return material_;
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
