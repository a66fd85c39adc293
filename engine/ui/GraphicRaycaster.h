#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class CanvasRegistry;

// Engine-internal: finds the raycast targets under a screen point. Each root canvas's tree is
// walked once, top-down, carrying the world-to-local transform, the parent's size and the
// canvas groups' verdict, so no element is searched for or recomposed from its parents. A
// RectMask2D that the point misses prunes its whole branch.
class GraphicRaycaster {
  public:
    // Hits topmost first: the canvas drawn last, then the element drawn last within it.
    static std::vector<RaycastResult> RaycastAll(const CanvasRegistry& registry,
                                                 Vector2 screenPoint);
};

}  // namespace engine
