#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A scrolling list: the content rectangle moves inside the viewport when the pointer drags it,
// and glides on after release when Inertia is on. Normalised positions run from 0 at the
// bottom (left) to 1 at the top (right) of the content.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
  public:
    // Clamped keeps the content from being pulled past its ends.
    enum class MovementType { Unrestricted, Clamped };

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    // The visible area; the scroll rect's own rectangle unless set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }
    MovementType Movement() const { return movement_; }
    void SetMovement(MovementType movement) { movement_ = movement; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool inertia) { inertia_ = inertia; }
    // Fraction of the glide speed left after one second.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    // Glide speed of the content, in viewport units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool IsDragging() const { return dragging_; }

    // 1 shows the top of the content, 0 its bottom. Clamped lists keep the value in 0..1.
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    // Raised with the normalised position whenever the content moves.
    UIEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  protected:
    void LateUpdate() override;

  private:
    struct Extent {
        float contentMin;
        float contentSize;
        float viewMin;
        float viewSize;
    };

    // The content's and the viewport's extent along the axis, in viewport space.
    std::optional<Extent> ExtentAlong(int axis) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float position);
    // Where the content's pivot is, in viewport space.
    Vector2 ContentOffset() const;
    void MoveContent(Vector2 delta);
    // Pulls clamped content back inside its ends, stopping the glide along those axes.
    void ClampContent();
    std::optional<Vector2> PointerInViewport(Vector2 screenPoint) const;
    void NotifyIfMoved();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Clamped;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousOffset_;
    std::optional<Vector2> notifiedPosition_;
    UIEvent<Vector2> onValueChanged_;
};

}  // namespace engine
