/*
 * Moves a content rectangle inside a viewport, by drag, by glide or by normalised position.
 * Positions are measured in viewport space, and MoveContent is the one place that writes the
 * content's transform and reports the change. During a drag the handlers place the content while
 * LateUpdate samples its speed; after release LateUpdate spends that speed as a glide. In Clamped
 * mode, drag and glide steps are followed by ClampContent.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Below this speed, in viewport units per second, a glide stops.
constexpr float kRestingSpeed = 1.0f;

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

RectTransform* ScrollRect::Viewport() const {
    return viewport_ ? viewport_.Get() : GetComponent<RectTransform>();
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

// Each axis moves and notifies by itself, so listeners can hear the new x together with the old y
// first.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

// Axis 0 is x and 1 is y. Taking the minimum and maximum over all four corners gives the bounding
// extent even when the content is rotated or scaled against the viewport.
std::optional<ScrollRect::Extent> ScrollRect::ExtentAlong(int axis) const {
    const RectTransform* content = content_.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) {
        return std::nullopt;
    }
    const Transform* view = viewport->GetTransform();
    float min = Mathf::Infinity();
    float max = -Mathf::Infinity();
    for (const Vector3& corner : content->GetWorldCorners()) {
        const float value = view->InverseTransformPoint(corner)[axis];
        min = std::min(min, value);
        max = std::max(max, value);
    }
    const engine::Rect viewRect = viewport->Rect();
    const float viewMin = axis == 0 ? viewRect.XMin() : viewRect.YMin();
    return Extent{min, max - min, viewMin, viewRect.Size()[axis]};
}

// Measures how much content lies below (left of) the view as a share of what cannot be shown.
// Content 300 long starting at -200, in a view 100 long starting at -50, hides 200, so the
// position is (-50 + 200) / 200 = 0.75.
float ScrollRect::NormalizedAlong(int axis) const {
    const std::optional<Extent> extent = ExtentAlong(axis);
    if (!extent) {
        return 0.0f;
    }
    const float hidden = extent->contentSize - extent->viewSize;
    // Content that fits has no scrolling range to divide by, so the answer is just one of the two
    // ends.
    if (hidden <= 0.0f) {
        return extent->viewMin > extent->contentMin ? 1.0f : 0.0f;
    }
    return (extent->viewMin - extent->contentMin) / hidden;
}

void ScrollRect::SetNormalizedAlong(int axis, float position) {
    const std::optional<Extent> extent = ExtentAlong(axis);
    if (!extent) {
        return;
    }
    if (movement_ == MovementType::Clamped) {
        position = Mathf::Clamp01(position);
    }
    const float hidden = extent->contentSize - extent->viewSize;
    // Inverse of NormalizedAlong: with 200 hidden and the view starting at -50, position 1 wants
    // the content to start at -250.
    const float wantedMin = extent->viewMin - position * hidden;
    Vector2 delta;
    delta[axis] = wantedMin - extent->contentMin;
    MoveContent(delta);
}

Vector2 ScrollRect::ContentOffset() const {
    const RectTransform* content = content_.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) {
        return Vector2::Zero();
    }
    return viewport->GetTransform()
        ->InverseTransformPoint(content->GetTransform()->Position())
        .XY();
}

// Takes the delta in viewport space. TransformVector applies the viewport's rotation and scale but
// not its position, as suits a displacement.
void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* content = content_.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport || delta == Vector2::Zero()) {
        return;
    }
    Transform* transform = content->GetTransform();
    const Vector3 worldDelta = viewport->GetTransform()->TransformVector(Vector3(delta, 0.0f));
    transform->SetPosition(transform->Position() + worldDelta);
    NotifyIfMoved();
}

void ScrollRect::ClampContent() {
    if (movement_ != MovementType::Clamped) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const float position = NormalizedAlong(axis);
        if (position < 0.0f || position > 1.0f) {
            // The out-of-range position is passed on as it is, because SetNormalizedAlong limits
            // it to 0..1 in Clamped mode.
            SetNormalizedAlong(axis, position);
            velocity_[axis] = 0.0f;
        }
    }
}

std::optional<Vector2> ScrollRect::PointerInViewport(Vector2 screenPoint) const {
    const RectTransform* viewport = Viewport();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (!viewport) {
        return std::nullopt;
    }
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewport, screenPoint, canvas ? canvas->EventCamera() : nullptr);
}

// Compares normalised positions, not offsets. The remembered position starts empty, so the first
// call raises the event.
void ScrollRect::NotifyIfMoved() {
    const Vector2 position = NormalizedPosition();
    if (notifiedPosition_ != position) {
        notifiedPosition_ = position;
        onValueChanged_.Invoke(position);
    }
}

// Drops leftover glide speed, so a drag that follows starts its speed smoothing from zero.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // From where the finger went down, so the content stays under it.
    const std::optional<Vector2> pointer = PointerInViewport(eventData.pressPosition);
    // Without a point on the viewport no drag starts, and OnDrag ignores the events that follow.
    if (!pointer) {
        return;
    }
    dragging_ = true;
    pointerStart_ = *pointer;
    contentStart_ = ContentOffset();
    // Keeps the first speed sample of the drag from including movement made before it.
    previousOffset_ = contentStart_;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const std::optional<Vector2> pointer = PointerInViewport(eventData.position);
    if (!dragging_ || !pointer) {
        return;
    }
    // The target is counted from the start of the drag, not from the last event, so errors do not
    // add up. With a start of -20, a pointer travel of 30 and the content now at 4, the target is
    // 10 and the delta 6. After overshooting a clamped end, the pointer must come back the same
    // way before the content moves again.
    Vector2 delta = contentStart_ + (*pointer - pointerStart_) - ContentOffset();
    if (!horizontal_) {
        delta.x = 0.0f;
    }
    if (!vertical_) {
        delta.y = 0.0f;
    }
    MoveContent(delta);
    ClampContent();
}

// The velocity is left as it is, for LateUpdate to glide on with.
void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    // Unscaled time lets the list glide on while game time is slowed or paused.
    const float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime <= 0.0f || !content_) {
        return;
    }
    if (dragging_) {
        if (inertia_) {
            const Vector2 frameVelocity = (ContentOffset() - previousOffset_) / deltaTime;
            // Blends towards this frame's speed, by a fifth in a 0.02 s frame. Holding the pointer
            // still therefore wears the speed down, and a release after a pause does not fling the
            // content.
            velocity_ = Vector2::Lerp(velocity_, frameVelocity, deltaTime * 10.0f);
        }
    } else if (velocity_ != Vector2::Zero()) {
        if (!inertia_) {
            StopMovement();
        } else {
            // The power makes the slowdown independent of the frame rate: at the default 0.135,
            // half a second leaves about 0.37 of the speed, however many frames it took.
            velocity_ *= std::pow(decelerationRate_, deltaTime);
            // The decay alone would only approach zero. Once stopped, the MoveContent below gets a
            // zero delta and returns early.
            if (velocity_.Magnitude() < kRestingSpeed) {
                StopMovement();
            }
            MoveContent(velocity_ * deltaTime);
            ClampContent();
        }
    }
    previousOffset_ = ContentOffset();
}

}  // namespace engine
