#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels and interface rectangles. The camera is the one the
// element's canvas is seen through; null for a screen-space overlay, where world space is
// screen pixels.
class RectTransformUtility {
  public:
    // Where the screen point meets the element's plane, in world space; nullopt when the view
    // ray runs along the plane or the plane is behind the camera.
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                                     Vector2 screenPoint,
                                                                     const Camera* camera);
    // The same point in the element's own space (relative to its pivot).
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                                     Vector2 screenPoint,
                                                                     const Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
