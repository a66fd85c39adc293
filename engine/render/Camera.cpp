/*
 * Converts points between world space and pixels, and keeps the list of enabled cameras. OnEnable
 * and OnDisable maintain the CameraRegistry of the camera's own world, while Main and AllCameras
 * read that of the current world. Both conversions size the view with HalfHeightAt and Aspect, so
 * one undoes the other for points in front of the camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/loop/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

struct CameraRegistry {
    std::vector<Camera*> enabled;
};

CameraRegistry& Registry(World& world) {
    return world.Service<CameraRegistry>();
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Registry(World::Current()).enabled) {
        if (camera->CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    return Registry(World::Current()).enabled;
}

void Camera::OnEnable() {
    Registry(GetGameObject()->GetWorld()).enabled.push_back(this);
}

// std::erase keeps the order of the remaining cameras, which decides the one Main picks.
void Camera::OnDisable() {
    std::erase(Registry(GetGameObject()->GetWorld()).enabled, this);
}

void Camera::SetTargetTexture(RenderTexture texture) {
    // A texture without pixels could not be drawn into, nor divided by.
    texture.width = std::max(texture.width, 1);
    texture.height = std::max(texture.height, 1);
    targetTexture_ = std::move(texture);
}

float Camera::PixelWidth() const {
    return static_cast<float>(targetTexture_.name.empty() ? Screen::Width() : targetTexture_.width);
}

float Camera::PixelHeight() const {
    return static_cast<float>(targetTexture_.name.empty() ? Screen::Height()
                                                          : targetTexture_.height);
}

float Camera::Aspect() const {
    return PixelWidth() / PixelHeight();
}

// A 60 degree view at distance 10 gives 10 * tan(30 degrees), about 5.77; an orthographic size of
// 5 stays 5 at every distance.
float Camera::HalfHeightAt(float distance) const {
    return orthographic_ ? orthographicSize_
                         : distance * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad());
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const Transform* transform = GetTransform();
    const Vector3 view =
        Quaternion::Inverse(transform->Rotation()) * (worldPoint - transform->Position());
    const float halfHeight = HalfHeightAt(view.z);
    const float halfWidth = halfHeight * Aspect();
    const float width = PixelWidth();
    const float height = PixelHeight();
    // Maps -1..1 across the view to 0..size in pixels: view.y 2.5 with half height 5 on 1000
    // pixels gives (0.5 + 1) * 0.5 * 1000 = 750.
    return {(view.x / halfWidth + 1.0f) * 0.5f * width,
            (view.y / halfHeight + 1.0f) * 0.5f * height, view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const float width = PixelWidth();
    const float height = PixelHeight();
    const float halfHeight = HalfHeightAt(screenPoint.z);
    const float halfWidth = halfHeight * Aspect();
    // With a perspective camera, a screenPoint.z of 0 makes both half sizes 0, so the result is
    // the camera's own position.
    const Vector3 view{(screenPoint.x / width * 2.0f - 1.0f) * halfWidth,
                       (screenPoint.y / height * 2.0f - 1.0f) * halfHeight, screenPoint.z};
    const Transform* transform = GetTransform();
    return transform->Position() + transform->Rotation() * view;
}

}  // namespace engine
