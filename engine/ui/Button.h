#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A control that runs its click listeners when pressed. The pointer (a click through the
// EventSystem) and bots (Press) take the same path, so a button that is hidden, disabled or not
// interactable ignores both.
class Button : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<>& OnClick() { return onClick_; }

    // Presses the button as a click would; returns whether it accepted the press.
    bool Press();

    void OnPointerClick(PointerEventData& eventData) override;

  private:
    UIEvent<> onClick_;
};

}  // namespace engine
