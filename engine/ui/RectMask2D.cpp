/*
 * Lists the mask in the canvas registry while enabled, where the raycaster finds it during its
 * walk.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/CanvasRegistry.h"

namespace engine {

void RectMask2D::OnEnable() {
    CanvasRegistry::Of(*this).List(GetGameObject(), &UINode::mask, this);
}

void RectMask2D::OnDisable() {
    CanvasRegistry::Of(*this).Unlist(GetGameObject(), &UINode::mask);
}

}  // namespace engine
