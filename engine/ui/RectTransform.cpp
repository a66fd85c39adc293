/*
 * Derives an element's rectangle from its anchors, pivot, size delta and parent size, and keeps
 * its position in the Transform. Anchored position and offsets are not stored but computed from
 * these. Changes to anchors, pivot or size pass through ChangeLayout, which keeps the anchored
 * position and then moves the children whose anchor points shifted. Rect caches its result per
 * hierarchy version.
 */
#include "engine/ui/RectTransform.h"

#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasRegistry.h"

namespace engine {

// The children's rectangles depend on this one from now on.
RectTransform::RectTransform() {
    if (World* world = World::TryCurrent()) {
        world->NoteHierarchyChange();
    }
}

void RectTransform::ChangeLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                                 Vector2 sizeDelta) {
    if (anchorMin == anchorMin_ && anchorMax == anchorMax_ && pivot == pivot_ &&
        sizeDelta == sizeDelta_) {
        return;
    }
    // Both values depend on the old anchors and pivot, so they must be read before the fields
    // change.
    const Vector2 anchored = AnchoredPosition();
    const engine::Rect oldRect = Rect();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
    ForgetRect();
    // The anchor point may have moved, so the local position is rewritten to keep the same
    // distance from it.
    SetAnchoredPosition(anchored);
    MoveChildrenAfterResize(oldRect);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    ChangeLayout(anchor, anchorMax_, pivot_, sizeDelta_);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    ChangeLayout(anchorMin_, anchor, pivot_, sizeDelta_);
}

void RectTransform::SetPivot(Vector2 pivot) {
    ChangeLayout(anchorMin_, anchorMax_, pivot, sizeDelta_);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    ChangeLayout(anchorMin_, anchorMax_, pivot_, sizeDelta);
}

Vector2 RectTransform::AnchoredPosition() const {
    return GetTransform()->LocalPosition().XY() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    SetLocalXY(AnchorReference() + position);
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Moves the lower-left corner and leaves the upper-right one. With pivot 0.5, size delta 100
    // and position 0, the offset is -50; setting -30 gives size delta 80 and position 10, so
    // OffsetMax stays at 50.
    const Vector2 change = offset - OffsetMin();
    SetSizeDelta(sizeDelta_ - change);
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, Vector2::One() - pivot_));
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    // The mirror case: the position moves by the pivot's share of the change, which holds
    // OffsetMin still.
    const Vector2 change = offset - OffsetMax();
    SetSizeDelta(sizeDelta_ + change);
    SetAnchoredPosition(AnchoredPosition() + Vector2::Scale(change, pivot_));
}

engine::Rect RectTransform::Rect() const {
    const std::uint64_t version = GetGameObject()->GetWorld().HierarchyVersion();
    // A new hierarchy version makes the cached rectangle stale; until then repeated calls avoid
    // the climb through the parents.
    if (cachedRectVersion_ != version) {
        cachedRect_ = RectIn(ParentSize());
        cachedRectVersion_ = version;
    }
    return cachedRect_;
}

// Corners run lower left, upper left, upper right, lower right.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const engine::Rect rect = Rect();
    return {Vector3(rect.XMin(), rect.YMin(), 0.0f), Vector3(rect.XMin(), rect.YMax(), 0.0f),
            Vector3(rect.XMax(), rect.YMax(), 0.0f), Vector3(rect.XMax(), rect.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Transform* transform = GetTransform();
    for (Vector3& corner : corners) {
        corner = transform->TransformPoint(corner);
    }
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int index = axis == Axis::Horizontal ? 0 : 1;
    Vector2 sizeDelta = sizeDelta_;
    // Takes off what the anchors already span: for a size of 300 in a parent of 400 with anchors
    // 0.25 and 0.75, the size delta is 300 - 200 = 100.
    sizeDelta[index] = size - (anchorMax_[index] - anchorMin_[index]) * ParentSize()[index];
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    Vector2 anchorMin = anchorMin_;
    Vector2 anchorMax = anchorMax_;
    Vector2 sizeDelta = sizeDelta_;
    anchorMin[axis] = anchorMax[axis] = farEdge ? 1.0f : 0.0f;
    sizeDelta[axis] = size;
    ChangeLayout(anchorMin, anchorMax, pivot_, sizeDelta);
    Vector2 position = AnchoredPosition();
    // Set after ChangeLayout, as the position counts from the new anchors. For the top edge with
    // inset 10, size 40 and pivot 0.5 it is -10 - 20 = -30.
    position[axis] = farEdge ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    SetAnchoredPosition(position);
}

// Listed from Awake until destruction rather than while enabled, so disabling the component does
// not take the rectangle out of the layout.
void RectTransform::Awake() {
    CanvasRegistry::Of(*this).List(GetGameObject(), &UINode::rect, this);
}

void RectTransform::OnDestroy() {
    CanvasRegistry::Of(*this).Unlist(GetGameObject(), &UINode::rect);
    // The children lose their parent rectangle, so cached rectangles must be worked out again.
    GetGameObject()->GetWorld().NoteHierarchyChange();
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform()->Parent();
    if (!parent) {
        return nullptr;
    }
    // An empty result is looked up again each time, so a RectTransform added to the parent later
    // is found.
    if (parent != cachedParent_ || !cachedParentRect_) {
        cachedParent_ = parent;
        cachedParentRect_ = parent->GetGameObject()->GetComponent<RectTransform>();
    }
    return cachedParentRect_.Get();
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Rect().Size() : Vector2::Zero();
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return sizeDelta_ + Vector2::Scale(anchorMax_ - anchorMin_, parentSize);
}

// The pivot is the local origin: a size of 100 by 40 with pivot (0.5, 0) starts at (-50, 0).
engine::Rect RectTransform::RectIn(Vector2 parentSize) const {
    const Vector2 size = SizeIn(parentSize);
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point between the anchors at the pivot's fraction, in the parent's local space. A parent
// from x = -200 with width 400, anchors 0 and 1 and pivot 0.25 gives -100.
Vector2 RectTransform::AnchorReferenceIn(const engine::Rect& parentRect) const {
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return Vector2(parentRect.x, parentRect.y) + Vector2::Scale(anchor, parentRect.Size());
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    return parent ? AnchorReferenceIn(parent->Rect()) : Vector2::Zero();
}

// Keeps z, and leaves the transform untouched when x and y are already right.
void RectTransform::SetLocalXY(Vector2 position) {
    Transform* transform = GetTransform();
    const Vector3 local = transform->LocalPosition();
    if (local.x != position.x || local.y != position.y) {
        transform->SetLocalPosition(Vector3(position, local.z));
    }
}

// Expects the parent to have its new rectangle already and to own a RectTransform, which holds for
// the call from MoveChildrenAfterResize.
void RectTransform::FollowParentResize(const engine::Rect& oldParentRect) {
    const engine::Rect oldRect = RectIn(oldParentRect.Size());
    const RectTransform* parent = ParentRect();
    // If a parent with pivot 0.5 grows from 200 to 300 wide, a child anchored at its right edge
    // shifts from 100 to 150, so by 50.
    const Vector2 shift = AnchorReferenceIn(parent->Rect()) - AnchorReferenceIn(oldParentRect);
    ForgetRect();
    SetLocalXY(GetTransform()->LocalPosition().XY() + shift);
    MoveChildrenAfterResize(oldRect);
}

void RectTransform::MoveChildrenAfterResize(const engine::Rect& oldRect) {
    // Compares position as well as size, since a pivot change alone moves the corner the
    // children's anchors count from. An unchanged rectangle ends the recursion for its branch.
    if (Rect() == oldRect) {
        return;
    }
    for (const Transform* child : GetTransform()->Children()) {
        if (RectTransform* rect = child->GetGameObject()->GetComponent<RectTransform>()) {
            rect->FollowParentResize(oldRect);
        }
    }
}

}  // namespace engine
