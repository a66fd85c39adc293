#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace VarnLibrary {

// A touch surface: passes the screen position of every press, drag and release on its element
// (which needs a raycast target, usually a transparent image) to its listeners.
class UITouchTracker : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IPointerUpHandler {
  public:
    engine::UIEvent<engine::Vector2>& TouchDown() { return touchDown; }
    engine::UIEvent<engine::Vector2>& TouchPosition() { return touchPosition; }
    engine::UIEvent<engine::Vector2>& TouchUp() { return touchUp; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  private:
    engine::UIEvent<engine::Vector2> touchDown;
    engine::UIEvent<engine::Vector2> touchPosition;
    engine::UIEvent<engine::Vector2> touchUp;
};

}  // namespace VarnLibrary
