/*
 * Writes fixed position, rotation and scale values onto a transform. The three update callbacks
 * each pass their phase to Apply, which sets the values registered for that phase.
 */
#include "library/FixedTransform.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Transform.h"

namespace VarnLibrary {

void FixedData::Describe(engine::TypeDescription<FixedData>& type) {
    type.Field("updateType", &FixedData::updateType).Field("value", &FixedData::value);
}

void FixedTransform::Describe(engine::TypeDescription<FixedTransform>& type) {
    type.Field("fixedPosition", &FixedTransform::fixedPosition)
        .Field("fixedRotation", &FixedTransform::fixedRotation)
        .Field("fixedScale", &FixedTransform::fixedScale);
}

// The callbacks never pass None, so a value left at None is not applied.
void FixedTransform::Apply(UpdateType phase) {
    engine::Transform* transform = GetTransform();
    if (fixedPosition.updateType == phase) {
        transform->SetPosition(fixedPosition.value);
    }
    if (fixedRotation.updateType == phase) {
        transform->SetEulerAngles(fixedRotation.value);
    }
    if (fixedScale.updateType == phase) {
        const engine::Transform* parent = transform->Parent();
        // Without a parent the divisor is one, so the value is used unchanged. A wanted scale of 2
        // under a parent scaled 4 gives a local scale of 0.5.
        const engine::Vector3 parentScale = parent ? parent->LocalScale() : engine::Vector3::One();
        const engine::Vector3 value = fixedScale.value;
        transform->SetLocalScale(
            {value.x / parentScale.x, value.y / parentScale.y, value.z / parentScale.z});
    }
}

}  // namespace VarnLibrary
