#pragma once

#include <vector>

#include "engine/base/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;
class World;

// Routes the pointer to the interface of one world. At every frame's input phase, after the
// input state has taken the frame's events, it lays out the canvases and sends pointer down,
// up, click, enter, exit and drag events to the topmost raycast target under the pointer:
// canvases with a higher sorting order (and overlays over camera canvases) are on top, and
// within a canvas later siblings and children are drawn over earlier siblings and parents.
// A click is a press and a release over the same handler with no drag in between. The pointer
// works like a finger: it is over nothing once lifted.
// Created with the first canvas (or on first use), after the world's InputState.
class EventSystem {
  public:
    explicit EventSystem(World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem& Current();

    // Every raycast target under the screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    // The topmost interface element under the pointer's current position, or null.
    GameObject* ObjectUnderPointer() const;
    bool IsPointerOverGameObject() const { return ObjectUnderPointer() != nullptr; }

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the previous object and selects this one (null clears the selection).
    void SetSelectedGameObject(GameObject* object);

    // How far, in pixels, a held pointer moves before a drag begins.
    int PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels; }

  private:
    void Process();
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);
    void BeginDragIfFarEnough();
    void UpdateEnter(GameObject* entered);
    RaycastResult TopHit(Vector2 screenPosition) const;

    World& world_;
    PointerEventData pointer_;
    Handle<GameObject> lastPress_;
    Handle<GameObject> selected_;
    bool pressed_ = false;
    bool selecting_ = false;
    int dragThreshold_ = 10;
    Subscription frameHook_;
};

}  // namespace engine
