#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Base of the controls the player operates (buttons, sliders, input fields). A control takes
// input only while it is interactable, its canvas groups allow interaction, and it is active and
// enabled. Pressing an interactable control selects it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable and allowed by the canvas groups above it.
    bool IsInteractable() const;
    // Whether a press on this control may act now: also requires it to be active and enabled.
    bool AcceptsInput() const { return IsActiveAndEnabled() && IsInteractable(); }

    // Held down by the pointer.
    bool IsPressed() const { return pressed_; }
    bool IsPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override {}
    void OnDeselect() override {}

  protected:
    Selectable() = default;
    void OnDisable() override;

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
