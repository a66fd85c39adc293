#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class RectTransform;

// Stacks the active child elements from the top down, inside the padding and with spacing
// between them. Each child keeps its own height (or its LayoutElement's preferred height) and,
// with ChildControlWidth, is stretched to the inner width. The layout runs with the canvas
// update of every frame (Canvas::ForceUpdateCanvases to see it at once) and only does work
// when something it depends on changed. A ContentSizeFitter on the same object sizes the group
// to its children.
class VerticalLayoutGroup final : public Component {
  public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ChildControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool control) { childControlWidth_ = control; }

    // Padding plus the children's heights and the spacing between them.
    float PreferredHeight() const;
    // Padding plus the widest child.
    float PreferredWidth() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class CanvasRegistry;

    struct Child {
        RectTransform* rect;
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 sizeDelta;
        // Negative when the child keeps its own height.
        float preferredHeight;

        bool operator==(const Child&) const = default;
    };
    // Everything the arrangement depends on.
    struct Inputs {
        Vector2 size;
        RectOffset padding;
        float spacing;
        bool childControlWidth;
        ContentSizeFitter::FitMode horizontalFit;
        ContentSizeFitter::FitMode verticalFit;
        std::vector<Child> children;

        bool operator==(const Inputs&) const = default;
    };

    // The two steps of the canvas update: widths are settled from parents down before heights
    // and positions from children up.
    void SetLayoutHorizontal();
    void SetLayoutVertical();
    Inputs Capture() const;
    // Whether the inputs are those of the last arrangement.
    bool StillArranged() const;
    // The inputs without the children.
    Inputs CaptureOwn() const;
    // Calls visit(child) for each child the layout places, while it returns true; whether
    // every call did.
    template <class Visit>
    bool ForEachChild(Visit visit) const;
    static float HeightOf(const Child& child, Vector2 parentSize);
    float PreferredHeight(const Inputs& inputs) const;
    float PreferredWidth(const Inputs& inputs) const;

    RectOffset padding_;
    float spacing_ = 0.0f;
    bool childControlWidth_ = true;
    // The inputs of the last arrangement, and whether they still hold in this update.
    Inputs arranged_{};
    bool upToDate_ = false;
};

}  // namespace engine
