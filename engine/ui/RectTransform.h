#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

// The rectangle of an interface element, laid out in the rectangle of its parent element.
// It sits beside the object's Transform and keeps the Transform's local position in step:
// anchors are fractions of the parent rectangle, anchoredPosition places the pivot relative to
// the anchors, sizeDelta is the size beyond the distance between the anchors. When a parent
// rectangle changes, the children keep their anchored positions, as in the familiar engine.
class RectTransform final : public Component {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    // The point the element is placed by and scales around, as a fraction of its rectangle.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    // The pivot's position relative to the anchor point.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in the element's own space, relative to its pivot. Kept from one call to
    // the next: a resize updates the elements below it, and any change of the hierarchy makes
    // every element compute its rectangle afresh.
    engine::Rect Rect() const;
    // The rectangle it has inside a parent rectangle of that size.
    engine::Rect RectIn(Vector2 parentSize) const;
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    // In world space; on a screen-space overlay canvas world space is screen pixels.
    std::array<Vector3, 4> GetWorldCorners() const;
    // Gives the element that size along the axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, inset from it by `inset`, with that size
    // along the edge's axis (how layout groups place their children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle of the parent object, or null at the top of an interface tree.
    RectTransform* ParentRect() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Vector2 ParentSize() const;
    Vector2 SizeIn(Vector2 parentSize) const;
    // The point of the parent rectangle that AnchoredPosition is measured from, in the parent's
    // space.
    Vector2 AnchorReferenceIn(const engine::Rect& parentRect) const;
    Vector2 AnchorReference() const;
    void SetLocalXY(Vector2 position);
    // Applies new anchors, pivot and size, keeping this element's anchored position and those
    // of the elements below it.
    void ChangeLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta);
    void FollowParentResize(const engine::Rect& oldParentRect);
    void MoveChildrenAfterResize(const engine::Rect& oldRect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // Makes the next Rect() compute the rectangle from the parent's again.
    void ForgetRect() { cachedRectVersion_ = 0; }

    // The parent's rectangle as last looked up, reused while the parent stays the same.
    mutable const Transform* cachedParent_ = nullptr;
    mutable Handle<RectTransform> cachedParentRect_;
    // Rect() as last computed, and the hierarchy version it was computed in.
    mutable engine::Rect cachedRect_;
    mutable std::uint64_t cachedRectVersion_ = 0;
};

}  // namespace engine
