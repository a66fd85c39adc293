#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades, locks or lets presses through a whole branch of the interface. Groups combine with
// those on parent objects unless IgnoreParentGroups is set.
class CanvasGroup final : public Component {
  public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    // Whether the selectables below accept input.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Whether the graphics below can be hit by the pointer.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // What the enabled groups on the object and its parents allow.
    static bool AllowInteraction(const GameObject* object);
    static bool AllowRaycasts(const GameObject* object);
    static float CombinedAlpha(const GameObject* object);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
