/*
 * Lists the element's layout settings in the canvas registry while enabled, where layout groups
 * look them up.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/CanvasRegistry.h"

namespace engine {

void LayoutElement::OnEnable() {
    CanvasRegistry::Of(*this).List(GetGameObject(), &UINode::layoutElement, this);
}

void LayoutElement::OnDisable() {
    CanvasRegistry::Of(*this).Unlist(GetGameObject(), &UINode::layoutElement);
}

}  // namespace engine
