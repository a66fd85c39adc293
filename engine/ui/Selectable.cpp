/*
 * Keeps the pressed and hover state shared by the interface controls, and selects a control when
 * an accepted press lands on it.
 */
#include "engine/ui/Selectable.h"

#include "engine/loop/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowInteraction(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (!AcceptsInput()) {
        return;
    }
    pressed_ = true;
    GetGameObject()->GetWorld().Service<EventSystem>().SetSelectedGameObject(GetGameObject());
}

// Not guarded by AcceptsInput, so a control that becomes non-interactable while held is still
// released.
void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
}

// Clears both flags, so a control disabled while held or hovered does not come back in that state.
void Selectable::OnDisable() {
    pressed_ = false;
    pointerInside_ = false;
}

}  // namespace engine
