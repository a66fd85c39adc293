/*
 * Lists the graphic in its object's canvas registry node only while it is enabled, so the
 * raycaster neither hits a disabled one nor counts it in the drawing depth.
 */
#include "engine/ui/Graphic.h"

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
    CanvasRegistry::Of(*this).List(GetGameObject(), &UINode::graphic, this);
}

void Graphic::OnDisable() {
    CanvasRegistry::Of(*this).Unlist(GetGameObject(), &UINode::graphic);
}

}  // namespace engine
