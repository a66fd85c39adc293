/*
 * Adds its own events to the button's pointer handling, then passes each call on to Button. An
 * accepted press sets clicked and the first up or exit clears it, so a later exit does not report
 * twice.
 */
#include "library/PointerListener.h"

namespace VarnLibrary {

void PointerListener::OnPointerDown(engine::PointerEventData& eventData) {
    if (IsInteractable()) {
        onPointerDown.Invoke();
        clicked = true;
    } else {
        onPointerExit.Invoke();
        clicked = false;
    }
    Button::OnPointerDown(eventData);
}

void PointerListener::OnPointerExit(engine::PointerEventData& eventData) {
    if (clicked) {
        onPointerExit.Invoke();
        clicked = false;
    }
    Button::OnPointerExit(eventData);
}

void PointerListener::OnPointerUp(engine::PointerEventData& eventData) {
    if (clicked) {
        onPointerUp.Invoke();
        onPointerExit.Invoke();
        clicked = false;
    }
    Button::OnPointerUp(eventData);
}

}  // namespace VarnLibrary
