#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// One interface element under a screen point. The object is valid for the current frame.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Vector2 screenPosition;
    // The sorting order of the element's canvas.
    int sortingOrder = 0;
    // Drawing position within the canvas: higher is drawn later, on top.
    int depth = 0;

    bool IsValid() const { return gameObject != nullptr; }
};

}  // namespace engine
