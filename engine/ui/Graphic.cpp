#include "engine/ui/Graphic.h"

#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

void Graphic::Awake() {
    if (!GetRectTransform()) {
        GetGameObject()->AddComponent<RectTransform>();
    }
}

void Graphic::OnEnable() {
    GetGameObject()->GetWorld().Service<CanvasRegistry>().SetNodeSlot(GetGameObject(),
                                                                      &UINode::graphic, this);
}

void Graphic::OnDisable() {
    GetGameObject()->GetWorld().Service<CanvasRegistry>().SetNodeSlot<Graphic>(
        GetGameObject(), &UINode::graphic, nullptr);
}

}  // namespace engine
