#include "screens/common/PreviewStage.h"

#include "engine/assets/TypeDescription.h"
#include "engine/scene/Transform.h"

namespace {

// The inverse of a scale, leaving an axis of scale 0 (a canvas not yet laid out) alone.
float Inverse(float scale) {
    return scale != 0.0f ? 1.0f / scale : 1.0f;
}

}  // namespace

void PreviewStage::Describe(engine::TypeDescription<PreviewStage>& type) {
    type.Field("worldPosition", &PreviewStage::worldPosition);
}

void PreviewStage::OnEnable() {
    Pin();
}

// Every frame: the canvas changes its scale with the screen, after the stage was built.
void PreviewStage::LateUpdate() {
    Pin();
}

void PreviewStage::Pin() {
    engine::Transform* transform = GetTransform();
    const engine::Transform* parent = transform->Parent();
    const engine::Vector3 parentScale = parent ? parent->LossyScale() : engine::Vector3::One();
    transform->SetLocalScale(
        {Inverse(parentScale.x), Inverse(parentScale.y), Inverse(parentScale.z)});
    transform->SetPositionAndRotation(worldPosition, engine::Quaternion::Identity());
}
