/*
 * Turns a touch tracker's press and release events into a direction and a strength. Awake claims
 * the slot for the current world, finds the camera and subscribes to the tracker; OnPointerDown
 * starts a hold, Update feeds the pointer position to DragTo and reports the result, and
 * OnPointerUp ends the hold. The pointerDown flag gates the last three steps, so a release without
 * a press does nothing. Screen positions are converted to the base's local space for measuring and
 * to world space for moving the stick.
 */
#include "library/OnscreenJoyStick.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "library/UITouchTracker.h"

namespace VarnLibrary {
namespace {

// Kept as a service of the current World, so each world has its own slot; the handle lets Instance
// give null once the stick is gone.
struct JoyStickInstance {
    engine::Handle<OnscreenJoyStick> stick;
};

JoyStickInstance& Registered() {
    return engine::World::Current().Service<JoyStickInstance>();
}

constexpr float kSmoothFollowRate = 5.0f;

}  // namespace

void OnscreenJoyStick::Describe(engine::TypeDescription<OnscreenJoyStick>& type) {
    type.Field("touchTracker", &OnscreenJoyStick::touchTracker)
        .Field("knob", &OnscreenJoyStick::knob)
        .Field("rectTrans", &OnscreenJoyStick::rectTrans)
        .Field("moveOnTouch", &OnscreenJoyStick::moveOnTouch)
        .Field("moveOnDrag", &OnscreenJoyStick::moveOnDrag)
        .Field("dragSmooth", &OnscreenJoyStick::dragSmooth)
        .Field("resetOnRelease", &OnscreenJoyStick::resetOnRelease)
        .Field("maxMagnitude", &OnscreenJoyStick::maxMagnitude)
        .Field("deadZone", &OnscreenJoyStick::deadZone)
        .Field("noInput", &OnscreenJoyStick::noInput)
        .Field("input", &OnscreenJoyStick::input);
}

OnscreenJoyStick* OnscreenJoyStick::Instance() {
    return Registered().stick.Get();
}

void OnscreenJoyStick::ClearAllSubscriptions() {
    ClearMoveSubscriptions();
    ClearTapSubscriptions();
    ClearReleaseSubscriptions();
    ClearDoubleTapSubscriptions();
}

void OnscreenJoyStick::Awake() {
    JoyStickInstance& registered = Registered();
    // A second stick leaves before it subscribes, so the tracker's touches do not reach it.
    if (registered.stick && registered.stick.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    registered.stick = this;
    // A dead zone beyond the largest strength would swallow every touch.
    deadZone = engine::Mathf::Min(deadZone, maxMagnitude);
    Tint(noInput);
    canvas = GetComponentInParent<engine::Canvas>();
    if (engine::Canvas* enclosing = canvas.Get()) {
        cam = enclosing->RootCanvas()->EventCamera();
    }
    UITouchTracker* tracker = touchTracker.Get();
    // The stick is already registered here, so one without its wiring still holds the slot.
    if (!tracker || !rectTrans) {
        engine::Log::Error("OnscreenJoyStick on '" + Name() +
                               "' needs its touchTracker and its base rectTrans; it takes no input",
                           Name());
        return;
    }
    safeArea = tracker->GetComponent<engine::RectTransform>();
    // The listeners capture a handle rather than this, so a touch arriving after the stick is
    // destroyed finds null and is ignored.
    const engine::Handle<OnscreenJoyStick> self(this);
    touchDownListener = tracker->TouchDown().AddListener([self](engine::Vector2 position) {
        if (OnscreenJoyStick* stick = self.Get()) {
            stick->OnPointerDown(position);
        }
    });
    touchUpListener = tracker->TouchUp().AddListener([self](engine::Vector2) {
        if (OnscreenJoyStick* stick = self.Get()) {
            stick->OnPointerUp();
        }
    });
}

void OnscreenJoyStick::Start() {
    // The world position that resetOnRelease returns to, taken once; later moves of the stick do
    // not change it.
    originalPos = GetTransform()->Position();
}

void OnscreenJoyStick::OnDestroy() {
    if (UITouchTracker* tracker = touchTracker.Get()) {
        tracker->TouchDown().RemoveListener(touchDownListener);
        tracker->TouchUp().RemoveListener(touchUpListener);
    }
}

void OnscreenJoyStick::Update() {
    if (!pointerDown) {
        return;
    }
    // The position is polled, so a finger held still is reported every frame too.
    DragTo(engine::Input::MousePosition());
    onJoyStickMoved.Invoke(dir, percentage);
}

void OnscreenJoyStick::Activate() {
    GetGameObject()->SetActive(true);
    if (UITouchTracker* tracker = touchTracker.Get()) {
        tracker->GetGameObject()->SetActive(true);
    }
}

void OnscreenJoyStick::Deactivate() {
    GetGameObject()->SetActive(false);
    if (UITouchTracker* tracker = touchTracker.Get()) {
        tracker->GetGameObject()->SetActive(false);
    }
    // Cleared here because OnPointerUp returns early when nothing is held.
    dir = engine::Vector2::Zero();
    percentage = 0.0f;
    OnPointerUp();
}

void OnscreenJoyStick::OnPointerDown(engine::Vector2 position) {
    Tint(input);
    // Brings the stick to the finger before DragTo measures the offset from the base.
    if (moveOnTouch) {
        MoveTowards(position, 1.0f);
    }
    // Must be set before DragTo below, which returns at once without a hold.
    pointerDown = true;
    const float now = engine::Time::GameTime();
    // A double tap also renews tapDelta, so presses at 0.0, 0.3 and 0.6 s give one tap and then
    // two double taps.
    if (tapDelta && now - *tapDelta < kDoubleTapSeconds) {
        onDoubleTapped.Invoke();
    } else {
        onTap.Invoke(position);
    }
    tapDelta = now;
    DragTo(position);
}

void OnscreenJoyStick::OnPointerUp() {
    if (!pointerDown) {
        return;
    }
    Tint(noInput);
    pointerDown = false;
    pastDeadZone = false;
    if (engine::RectTransform* thumb = knob.Get()) {
        thumb->SetAnchoredPosition(engine::Vector2::Zero());
    }
    // The hold state is cleared before the events, so listeners already see IsHeld as false.
    onReleaseTap.Invoke();
    onJoyStickMoved.Invoke(engine::Vector2::Zero(), 0.0f);
    if (resetOnRelease) {
        GetTransform()->SetPosition(originalPos);
    }
}

void OnscreenJoyStick::DragTo(engine::Vector2 screenPosition) {
    engine::RectTransform* base = rectTrans.Get();
    if (!pointerDown || !base) {
        return;
    }
    // Measured in the base's own units, so a scaled canvas or one seen through a camera needs
    // no correction.
    const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        base, screenPosition, cam.Get());
    if (!local) {
        return;
    }
    const engine::Vector2 offset = *local;
    const float radius = base->Rect().width * 0.5f;
    // With a base 200 wide the radius is 100: an offset of 30 gives 0.3, while 90 gives 0.9, cut
    // to 0.4 by the default maxMagnitude.
    const float strength =
        engine::Mathf::Clamp(offset.Magnitude() / radius, -maxMagnitude, maxMagnitude);
    if (engine::RectTransform* thumb = knob.Get()) {
        // The knob is limited by the radius and not by maxMagnitude, so at an offset of 90 it
        // still travels 90.
        thumb->SetAnchoredPosition(engine::Vector2::ClampMagnitude(offset, radius));
    }
    if (strength < deadZone) {
        // Once the finger has left the dead zone, smooth mode goes on turning dir while percentage
        // keeps its last value.
        if (dragSmooth && pastDeadZone) {
            dir = offset.Normalized();
        } else {
            dir = engine::Vector2::Zero();
            percentage = 0.0f;
        }
        return;
    }
    // Stays set until release, so it covers the rest of this hold.
    pastDeadZone = true;
    percentage = strength;
    dir = offset.Normalized();
    const engine::RectTransform* area = safeArea.Get();
    if (!moveOnDrag || !area ||
        !engine::RectTransformUtility::RectangleContainsScreenPoint(area, screenPosition,
                                                                    cam.Get())) {
        return;
    }
    if (dragSmooth) {
        // At 60 frames a second the fraction is about 5 / 60 = 0.083 of the remaining distance, so
        // the stick eases towards the finger.
        MoveTowards(screenPosition, engine::Time::DeltaTime() * kSmoothFollowRate);
    } else {
        MoveTowards(screenPosition, 1.0f);
        if (engine::RectTransform* thumb = knob.Get()) {
            // The stick has just jumped to the finger, so the offset set above no longer applies.
            thumb->SetAnchoredPosition(engine::Vector2::Zero());
        }
    }
}

void OnscreenJoyStick::MoveTowards(engine::Vector2 screenPosition, float fraction) {
    const engine::RectTransform* base = rectTrans.Get();
    // Where the screen point meets the stick's plane.
    const auto target = base ? engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                                   base, screenPosition, cam.Get())
                             : std::nullopt;
    if (!target) {
        return;
    }
    engine::Transform* stick = GetTransform();
    stick->SetPosition(engine::Vector3::Lerp(stick->Position(), *target, fraction));
    const engine::Vector3 local = stick->LocalPosition();
    // The world-space move can change the depth under the parent; a local z of 0 keeps the stick
    // flat on the interface.
    stick->SetLocalPosition({local.x, local.y, 0.0f});
}

void OnscreenJoyStick::Tint(engine::Color color) const {
    for (engine::Image* image : GetComponentsInChildren<engine::Image>(true)) {
        image->SetColor(color);
    }
}

}  // namespace VarnLibrary
