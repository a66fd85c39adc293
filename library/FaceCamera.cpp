/*
 * Looks up the main camera once in Start, then aims target at that camera's position in each
 * Update.
 */
#include "library/FaceCamera.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace VarnLibrary {

void FaceCamera::Describe(engine::TypeDescription<FaceCamera>& type) {
    type.Field("initialRotation", &FaceCamera::initialRotation)
        .Field("target", &FaceCamera::target);
}

void FaceCamera::Start() {
    // A camera that becomes the main one later is not picked up.
    playerCamera = engine::Camera::Main();
    // Turns this component's own object, not target.
    GetTransform()->SetEulerAngles(initialRotation);
    if (!playerCamera || !target) {
        engine::Log::Warning("FaceCamera on '" + Name() +
                                 "' needs a target and a main camera; the target does not turn",
                             Name());
    }
}

void FaceCamera::Update() {
    // Both handles are checked on every frame, so a missing target or camera just skips the turn.
    engine::Transform* turned = target.Get();
    const engine::Camera* camera = playerCamera.Get();
    if (turned && camera) {
        turned->LookAt(camera->GetTransform()->Position());
    }
}

}  // namespace VarnLibrary
