/*
 * Holds a number within a range and shows it through the anchors of a fill and a handle rectangle.
 * Value changes from code and pointer alike go through Set, which limits the value, stores it,
 * moves the visuals and then tells the listeners if asked to. Pointer input is first turned into a
 * fraction of the slider's own rectangle, then into a value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // An empty range has no meaningful fraction, and computing one would divide by zero.
    return minValue_ == maxValue_ ? 0.0f : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    Set(value_, true);
}

void Slider::SetFillDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == value_) {
        return;
    }
    // The value and visuals are updated before the event, so a listener that reads the slider, or
    // sets it again, works from the new state.
    value_ = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

// Ordering the bounds first lets a range with its minimum above its maximum still clamp: 10 and 0
// limit to 0..10. Rounding comes last and takes halves away from zero, so 2.5 becomes 3.
float Slider::ClampValue(float value) const {
    const float clamped =
        Mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

bool Slider::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

int Slider::AxisIndex() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float fraction = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        if (Reversed()) {
            anchorMin[axis] = 1.0f - fraction;
        } else {
            anchorMax[axis] = fraction;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 anchorMin = Vector2::Zero();
        Vector2 anchorMax = Vector2::One();
        // Both anchors meet at one point, 0.25 or reversed 0.75, so the handle's length along the
        // axis comes from its sizeDelta alone.
        anchorMin[axis] = anchorMax[axis] = Reversed() ? 1.0f - fraction : fraction;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

// The local point is relative to the pivot, so the start edge is often negative. A slider 200 wide
// with a centred pivot runs from -100 to 100; a press at 50 gives 0.75, or 0.25 when reversed.
// Presses beyond the ends are limited by SetValue.
void Slider::SetFromPointer(const PointerEventData& eventData) {
    const RectTransform* rect = GetComponent<RectTransform>();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (!rect || !canvas) {
        return;
    }
    const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, eventData.position, canvas->EventCamera());
    if (!local) {
        return;
    }
    const int axis = AxisIndex();
    const engine::Rect area = rect->Rect();
    const float start = axis == 0 ? area.XMin() : area.YMin();
    const float end = axis == 0 ? area.XMax() : area.YMax();
    const float fraction = Mathf::InverseLerp(start, end, (*local)[axis]);
    SetNormalizedValue(Reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The check inside the base method guards only pressing and selecting, so it is needed again
    // here.
    if (AcceptsInput()) {
        SetFromPointer(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Asked on each event, so a slider that stops accepting input in mid-drag stops following the
    // pointer.
    if (AcceptsInput()) {
        SetFromPointer(eventData);
    }
}

}  // namespace engine
