/*
 * Gates each press on AcceptsInput, so pointer clicks and direct calls behave alike.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
    if (!AcceptsInput()) {
        return false;
    }
    onClick_.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    Press();
}

}  // namespace engine
