#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
template <class T>
class TypeDescription;
}  // namespace engine

// An onboarding prompt of the first level: when the player passes it, the skaters pause and
// the HUD reveals the button of the move it teaches. It fires once.
class OBTrigger : public engine::Component {
  public:
    // A partner point's prompt waits until the partner has come round to ask.
    static constexpr float kPartnerPromptDelay = 1.1f;

    static void Describe(engine::TypeDescription<OBTrigger>& type);

    // The move the prompt teaches, which is also the HUD button it reveals.
    int Index() const { return index; }

  protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    int index = 0;
    bool obPartner = false;
};
