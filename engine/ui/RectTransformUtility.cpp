/*
 * Converts between screen pixels and interface rectangles by casting a ray through a pixel onto
 * the element's plane. The conversions build on one another: the world hit is turned into the
 * element's own space, and that point is tested against its rectangle. A miss travels up the chain
 * as nullopt and ends as "not contained".
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(
    const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
    Vector3 origin(screenPoint, 0.0f);
    Vector3 direction = Vector3::Forward();
    // Two points under the same pixel, one unit apart in depth, give the ray, so distances below
    // count from the near plane.
    if (camera) {
        const float nearPlane = camera->NearClipPlane();
        origin = camera->ScreenToWorldPoint(Vector3(screenPoint, nearPlane));
        direction = (camera->ScreenToWorldPoint(Vector3(screenPoint, nearPlane + 1.0f)) - origin);
    }
    const Transform* transform = rect->GetTransform();
    const Vector3 normal = transform->Forward();
    const float facing = Vector3::Dot(direction, normal);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::abs(facing) < 1e-6f) {
        return std::nullopt;
    }
    const float distance = Vector3::Dot(transform->Position() - origin, normal) / facing;
    // Without a camera a negative distance is accepted, because an overlay element may lie on
    // either side of z = 0.
    if (camera && distance < 0.0f) {
        return std::nullopt;
    }
    return origin + direction * distance;
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
    const std::optional<Vector3> world =
        ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) {
        return std::nullopt;
    }
    return rect->GetTransform()->InverseTransformPoint(*world).XY();
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint, const Camera* camera) {
    const std::optional<Vector2> local =
        ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect->Rect().Contains(*local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    return camera ? camera->WorldToScreenPoint(worldPoint).XY() : worldPoint.XY();
}

}  // namespace engine
