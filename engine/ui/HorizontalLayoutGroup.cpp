/*
 * Lays the row out in two passes: the first collects the children that take part and adds up their
 * widths, the second places them from a running left edge. Registering while enabled lets the
 * canvas registry reach the private SetLayout.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayoutGroup::OnEnable() {
    CanvasRegistry::Of(*this).Add(this);
}

void HorizontalLayoutGroup::OnDisable() {
    CanvasRegistry::Of(*this).Remove(this);
}

void HorizontalLayoutGroup::SetLayout() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) {
        return;
    }
    const CanvasRegistry& registry = CanvasRegistry::Of(*this);
    const Vector2 size = own->Rect().Size();
    std::vector<RectTransform*> children;
    float rowWidth = 0.0f;
    for (const Transform* transform : GetTransform()->Children()) {
        const GameObject* object = transform->GetGameObject();
        const UINode* node = object->ActiveSelf() ? registry.Find(object) : nullptr;
        if (!node || !node->rect || (node->layoutElement && node->layoutElement->IgnoreLayout())) {
            continue;
        }
        // Spacing counts only between children, so the first adds none.
        rowWidth += (children.empty() ? 0.0f : spacing_) + node->rect->RectIn(size).width;
        children.push_back(node->rect);
    }
    // TextAnchor runs upper, middle, lower rows of left, centre, right.
    const int column = static_cast<int>(childAlignment_) % 3;
    const int row = static_cast<int>(childAlignment_) / 3;
    const float freeWidth = size.x - padding_.Horizontal() - rowWidth;
    // With a width of 200, padding of 10 on both sides and a row of 100, 80 is free: the row
    // starts at 10, 50 or 90 for left, centre or right.
    float left = padding_.left + freeWidth * 0.5f * static_cast<float>(column);
    for (RectTransform* child : children) {
        const Vector2 childSize = child->RectIn(size).Size();
        const float freeHeight = size.y - padding_.Vertical() - childSize.y;
        // This collapses the child's anchors onto the edge, so a child that stretched with its
        // parent keeps its present size from then on.
        child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, left, childSize.x);
        child->SetInsetAndSizeFromParentEdge(
            RectTransform::Edge::Top, padding_.top + freeHeight * 0.5f * static_cast<float>(row),
            childSize.y);
        left += childSize.x + spacing_;
    }
}

}  // namespace engine
