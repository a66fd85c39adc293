#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// The state of the pointer as the event handlers see it, from press to release.
struct PointerEventData {
    // Screen pixels from the bottom-left corner.
    Vector2 position;
    // Movement since the last event.
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over, the one that took the press (it gets the click), the
    // element actually hit by the press, and the one being dragged.
    Handle<GameObject> pointerEnter;
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    // A press becomes a click when released over the same object, unless a drag began.
    bool eligibleForClick = false;
    bool dragging = false;
    // Presses in quick succession on the same object count up.
    int clickCount = 0;
    // Unscaled time of the last click.
    float clickTime = 0.0f;
};

}  // namespace engine
