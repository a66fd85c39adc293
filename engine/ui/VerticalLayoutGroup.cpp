/*
 * Stacks the child rectangles from top to bottom and can size its own rectangle to fit them.
 * Layout takes two passes, and SetLayoutHorizontal must run first: it decides whether anything
 * changed and leaves the answer in upToDate_ for SetLayoutVertical. The vertical pass ends by
 * recording the inputs in arranged_, and later layouts compare against that record to skip the
 * work. Measuring, arranging and comparing go through ForEachChild, so they agree on which
 * children count.
 */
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

// Three children of 30 with spacing 5 and vertical padding of 20 in total need 20 + 90 + 10 = 120.
float VerticalLayoutGroup::PreferredHeight(const Inputs& inputs) const {
    float height = padding_.Vertical();
    for (const Child& child : inputs.children) {
        height += HeightOf(child, inputs.size);
    }
    // The count is unsigned, so subtracting one from an empty list would wrap to a huge number.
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
    // A group without a rectangle also counts as up to date, which is why neither pass checks the
    // pointer again.
    upToDate_ = !own || StillArranged();
    if (upToDate_) {
        return;
    }
    const Inputs inputs = Capture();
    if (inputs.horizontalFit == ContentSizeFitter::FitMode::PreferredSize) {
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, PreferredWidth(inputs));
    }
    if (!childControlWidth_) {
        return;
    }
    // Read after the possible resize above, so the children get the new width: 200 with 10 of
    // padding on each side leaves 180.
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
    // Captured afresh, because the horizontal pass may have changed the group's width and the
    // children's anchors and sizes.
    Inputs inputs = Capture();
    if (inputs.verticalFit == ContentSizeFitter::FitMode::PreferredSize) {
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, PreferredHeight(inputs));
        // Children without a preferred height are measured against the parent size, so it must be
        // the one just set.
        inputs.size = own->Rect().Size();
    }
    // Distance from the parent's top edge to the next child. With top padding 10, spacing 5 and
    // heights 30 and 20, the children start at 10 and 45.
    float top = padding_.top;
    for (const Child& child : inputs.children) {
        const float height = HeightOf(child, inputs.size);
        child.rect->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, top, height);
        top += height + spacing_;
    }
    // Recorded last, since the steps above change the very values being compared. An earlier
    // record would differ at the next check and force another layout.
    arranged_ = Capture();
}

void VerticalLayoutGroup::OnEnable() {
    CanvasRegistry::Of(*this).Add(this);
}

void VerticalLayoutGroup::OnDisable() {
    CanvasRegistry::Of(*this).Remove(this);
}

VerticalLayoutGroup::Inputs VerticalLayoutGroup::Capture() const {
    Inputs inputs = CaptureOwn();
    ForEachChild([&](const Child& child) {
        inputs.children.push_back(child);
        return true;
    });
    return inputs;
}

// Compares the group's own inputs first, which is cheap, and visits the children only when those
// match.
bool VerticalLayoutGroup::StillArranged() const {
    Inputs own = CaptureOwn();
    if (own.size != arranged_.size || !(own.padding == arranged_.padding) ||
        own.spacing != arranged_.spacing || own.childControlWidth != arranged_.childControlWidth ||
        own.horizontalFit != arranged_.horizontalFit || own.verticalFit != arranged_.verticalFit) {
        return false;
    }
    // Child by child against the last arrangement, without copying them: a long list is
    // checked every frame it is shown.
    std::size_t index = 0;
    const bool same = ForEachChild([&](const Child& child) {
        // An extra child fails the bounds test, and the first difference ends the walk.
        return index < arranged_.children.size() && child == arranged_.children[index++];
    });
    // Catches children gone from the end: with three recorded and two left, the index stops at 2.
    return same && index == arranged_.children.size();
}

VerticalLayoutGroup::Inputs VerticalLayoutGroup::CaptureOwn() const {
    const RectTransform* own = GetComponent<RectTransform>();
    const ContentSizeFitter* fitter = GetComponent<ContentSizeFitter>();
    // A disabled fitter counts as unconstrained, so switching off one that was fitting triggers a
    // new layout.
    const bool fits = fitter && fitter->IsActiveAndEnabled();
    return {own ? own->Rect().Size() : Vector2::Zero(),
            padding_,
            spacing_,
            childControlWidth_,
            fits ? fitter->HorizontalFit() : ContentSizeFitter::FitMode::Unconstrained,
            fits ? fitter->VerticalFit() : ContentSizeFitter::FitMode::Unconstrained,
            {}};
}

// Visits children in hierarchy order, which is the stacking order, and stops as soon as the
// visitor returns false. Inactive children, those without a registered rectangle and those that
// ignore layout are passed over.
template <class Visit>
bool VerticalLayoutGroup::ForEachChild(Visit visit) const {
    const CanvasRegistry& registry = CanvasRegistry::Of(*this);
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
        if (!visit(Child{rect, rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(),
                         rect->SizeDelta(), element ? element->PreferredHeight() : -1.0f})) {
            return false;
        }
    }
    return true;
}

// A negative preferred height, such as the -1 given to children without a LayoutElement, means the
// rectangle's own height is used. Zero is a real height.
float VerticalLayoutGroup::HeightOf(const Child& child, Vector2 parentSize) {
    return child.preferredHeight >= 0.0f ? child.preferredHeight
                                         : child.rect->RectIn(parentSize).height;
}

}  // namespace engine
