#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/UIEvent.h"

namespace VarnLibrary {

// A button that also tells listeners when the pointer goes down on it, comes up and leaves.
// A press on a button that is not interactable only reports the pointer leaving, and a hold
// ends with one up and one exit, whichever comes first.
class PointerListener : public engine::Button {
  public:
    engine::UIEvent<>& OnPointerDownEvent() { return onPointerDown; }
    engine::UIEvent<>& OnPointerUpEvent() { return onPointerUp; }
    engine::UIEvent<>& OnPointerExitEvent() { return onPointerExit; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

  private:
    engine::UIEvent<> onPointerDown;
    engine::UIEvent<> onPointerUp;
    engine::UIEvent<> onPointerExit;
    bool clicked = false;
};

}  // namespace VarnLibrary
