#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// Alternates between two event lists, for a control that switches something on and off.
// toggleOn says which list the next call raises: set, the switch is off and goes on.
class ToggleAction : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<ToggleAction>& type);

    engine::UIEvent<>& OnEvents() { return onEvents; }
    engine::UIEvent<>& OffEvents() { return offEvents; }

    // Raises onEvents when toggleOn is set, offEvents otherwise, then flips toggleOn.
    void CallNextToggleableAction();
    // Puts the switch in nextState: the next call raises the other state's list.
    void SetNextState(bool nextState) { toggleOn = !nextState; }
    // Switches off if the switch is on (toggleOn unset): raises offEvents and sets toggleOn.
    void CallOffActionIfOn();

    bool toggleOn = false;

  private:
    engine::UIEvent<> onEvents;
    engine::UIEvent<> offEvents;
};

}  // namespace VarnLibrary
