#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
template <class T>
class TypeDescription;
}  // namespace engine

namespace VarnLibrary {

class UITouchTracker;

// A thumb-stick on the interface, fed by a touch tracker whose element is also the area the
// stick may move in. While held it reports, every frame, the direction from the base's centre
// to the finger and a strength (the distance over the base's radius, at most maxMagnitude,
// 0 inside the dead zone). A press within 0.35 s of the previous one is a double tap. One stick
// per game: a second one destroys its own object while the first lives.
class OnscreenJoyStick : public engine::Component {
  public:
    static constexpr float kDoubleTapSeconds = 0.35f;

    static void Describe(engine::TypeDescription<OnscreenJoyStick>& type);

    // The live stick of the current game, or null.
    static OnscreenJoyStick* Instance();

    // Every frame while held with (direction, strength), and once with zeros on release.
    engine::UIEvent<engine::Vector2, float>& OnJoyStickMoved() { return onJoyStickMoved; }
    // A press that is not a double tap, with its screen position.
    engine::UIEvent<engine::Vector2>& OnTap() { return onTap; }
    engine::UIEvent<>& OnReleaseTap() { return onReleaseTap; }
    engine::UIEvent<>& OnDoubleTapped() { return onDoubleTapped; }
    void ClearAllSubscriptions();
    void ClearMoveSubscriptions() { onJoyStickMoved.RemoveAllListeners(); }
    void ClearTapSubscriptions() { onTap.RemoveAllListeners(); }
    void ClearReleaseSubscriptions() { onReleaseTap.RemoveAllListeners(); }
    void ClearDoubleTapSubscriptions() { onDoubleTapped.RemoveAllListeners(); }

    // Shows or hides the stick and its input area; hiding ends a hold.
    void Activate();
    void Deactivate();

    // A finger landing at a screen position; the tracker calls it.
    void OnPointerDown(engine::Vector2 position);

    engine::Vector2 Direction() const { return dir; }
    float Percentage() const { return percentage; }
    bool IsHeld() const { return pointerDown; }

    engine::Handle<UITouchTracker> touchTracker;
    engine::Handle<engine::RectTransform> knob;
    // The base: half its width is how far the knob travels.
    engine::Handle<engine::RectTransform> rectTrans;
    bool moveOnTouch = false;
    bool moveOnDrag = false;
    // Follow the finger smoothly, and keep reporting the direction when it slides back into
    // the dead zone once it has left it.
    bool dragSmooth = false;
    bool resetOnRelease = false;
    float maxMagnitude = 0.4f;
    // At most maxMagnitude: a larger one is lowered to it when the stick wakes.
    float deadZone = 0.0f;
    engine::Color noInput = engine::Color::Clear();
    engine::Color input = engine::Color::Clear();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Ends a hold; nothing without one.
    void OnPointerUp();
    void DragTo(engine::Vector2 screenPosition);
    // Moves the stick that fraction of the way to the screen point, on its own plane.
    void MoveTowards(engine::Vector2 screenPosition, float fraction);
    void Tint(engine::Color color) const;

    engine::UIEvent<engine::Vector2, float> onJoyStickMoved;
    engine::UIEvent<engine::Vector2> onTap;
    engine::UIEvent<> onReleaseTap;
    engine::UIEvent<> onDoubleTapped;

    engine::Vector2 dir;
    engine::Vector3 originalPos;
    // Game time of the last press; none before the first.
    std::optional<float> tapDelta;
    float percentage = 0.0f;
    bool pointerDown = false;
    bool pastDeadZone = false;
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::RectTransform> safeArea;
    engine::Handle<engine::Canvas> canvas;
    engine::UIEvent<engine::Vector2>::ListenerId touchDownListener = 0;
    engine::UIEvent<engine::Vector2>::ListenerId touchUpListener = 0;
};

}  // namespace VarnLibrary
