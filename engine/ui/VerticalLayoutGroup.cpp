#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float VerticalLayoutGroup::PreferredHeight() const {
    return PreferredHeight(Capture());
}

float VerticalLayoutGroup::PreferredWidth() const {
    return PreferredWidth(Capture());
}

float VerticalLayoutGroup::PreferredHeight(const Inputs& inputs) const {
    float height = padding_.Vertical();
    for (const Child& child : inputs.children) {
        height += HeightOf(child, inputs.size);
    }
    if (!inputs.children.empty()) {
        height += spacing_ * static_cast<float>(inputs.children.size() - 1);
    }
    return height;
}

float VerticalLayoutGroup::PreferredWidth(const Inputs& inputs) const {
    float widest = 0.0f;
    for (const Child& child : inputs.children) {
        widest = std::max(widest, child.rect->RectIn(inputs.size).width);
    }
    return padding_.Horizontal() + widest;
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    RectTransform* own = GetComponent<RectTransform>();
    const Inputs inputs = Capture();
    upToDate_ = !own || inputs == arranged_;
    if (upToDate_) {
        return;
    }
    if (inputs.horizontalFit == ContentSizeFitter::FitMode::PreferredSize) {
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, PreferredWidth(inputs));
    }
    if (!childControlWidth_) {
        return;
    }
    const float innerWidth = own->Rect().width - padding_.Horizontal();
    for (const Child& child : inputs.children) {
        child.rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, padding_.left,
                                                  innerWidth);
    }
}

void VerticalLayoutGroup::SetLayoutVertical() {
    if (upToDate_) {
        return;
    }
    RectTransform* own = GetComponent<RectTransform>();
    Inputs inputs = Capture();
    if (inputs.verticalFit == ContentSizeFitter::FitMode::PreferredSize) {
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, PreferredHeight(inputs));
        inputs.size = own->Rect().Size();
    }
    float top = padding_.top;
    for (const Child& child : inputs.children) {
        const float height = HeightOf(child, inputs.size);
        child.rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, top, height);
        top += height + spacing_;
    }
    arranged_ = Capture();
}

void VerticalLayoutGroup::OnEnable() {
    CanvasRegistry::Of(*this).Add(this);
}

void VerticalLayoutGroup::OnDisable() {
    CanvasRegistry::Of(*this).Remove(this);
}

VerticalLayoutGroup::Inputs VerticalLayoutGroup::Capture() const {
    const CanvasRegistry& registry = CanvasRegistry::Of(*this);
    const RectTransform* own = GetComponent<RectTransform>();
    const ContentSizeFitter* fitter = GetComponent<ContentSizeFitter>();
    const bool fits = fitter && fitter->IsActiveAndEnabled();
    Inputs inputs{own ? own->Rect().Size() : Vector2::Zero(),
                  padding_,
                  spacing_,
                  childControlWidth_,
                  fits ? fitter->HorizontalFit() : ContentSizeFitter::FitMode::Unconstrained,
                  fits ? fitter->VerticalFit() : ContentSizeFitter::FitMode::Unconstrained,
                  {}};
    for (const Transform* transform : GetTransform()->Children()) {
        const GameObject* object = transform->GetGameObject();
        const UINode* node = object->ActiveSelf() ? registry.Find(object) : nullptr;
        if (!node || !node->rect) {
            continue;
        }
        const LayoutElement* element = node->layoutElement;
        if (element && element->IgnoreLayout()) {
            continue;
        }
        RectTransform* rect = node->rect;
        inputs.children.push_back({rect, rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(),
                                   rect->SizeDelta(),
                                   element ? element->PreferredHeight() : -1.0f});
    }
    return inputs;
}

float VerticalLayoutGroup::HeightOf(const Child& child, Vector2 parentSize) {
    return child.preferredHeight >= 0.0f ? child.preferredHeight
                                         : child.rect->RectIn(parentSize).height;
}

}  // namespace engine
