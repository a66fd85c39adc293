#include "engine/ui/RectMask2D.h"

#include "engine/loop/World.h"
#include "engine/ui/CanvasRegistry.h"

namespace engine {

void RectMask2D::OnEnable() {
    GetGameObject()->GetWorld().Service<CanvasRegistry>().SetNodeSlot(GetGameObject(),
                                                                      &UINode::mask, this);
}

void RectMask2D::OnDisable() {
    GetGameObject()->GetWorld().Service<CanvasRegistry>().SetNodeSlot<RectMask2D>(
        GetGameObject(), &UINode::mask, nullptr);
}

}  // namespace engine
