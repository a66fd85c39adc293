/*
 * Raises the on and off event lists in turn, with toggleOn as the only state.
 */
#include "library/ToggleAction.h"

#include "engine/assets/TypeRegistry.h"

namespace VarnLibrary {

void ToggleAction::Describe(engine::TypeDescription<ToggleAction>& type) {
    type.Field("toggleOn", &ToggleAction::toggleOn);
}

void ToggleAction::CallNextToggleableAction() {
    if (toggleOn) {
        onEvents.Invoke();
    } else {
        offEvents.Invoke();
    }
    // Flipped after the event, so listeners still see the old value.
    toggleOn = !toggleOn;
}

void ToggleAction::CallOffActionIfOn() {
    if (!toggleOn) {
        offEvents.Invoke();
        toggleOn = true;
    }
}

}  // namespace VarnLibrary
