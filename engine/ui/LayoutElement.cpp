#include "engine/ui/LayoutElement.h"

#include "engine/loop/World.h"
#include "engine/ui/CanvasRegistry.h"

namespace engine {

void LayoutElement::OnEnable() {
    GetGameObject()->GetWorld().Service<CanvasRegistry>().SetNodeSlot(GetGameObject(),
                                                                      &UINode::layoutElement, this);
}

void LayoutElement::OnDisable() {
    GetGameObject()->GetWorld().Service<CanvasRegistry>().SetNodeSlot<LayoutElement>(
        GetGameObject(), &UINode::layoutElement, nullptr);
}

}  // namespace engine
