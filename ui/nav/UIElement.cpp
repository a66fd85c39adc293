/*
 * Wraps the switching, initialising and discarding of an element in its callback lists.
 */
#include "ui/nav/UIElement.h"

#include "engine/scene/Objects.h"

namespace UINavSystem {

void UIElement::Toggle(bool state) {
    View::Toggle(state);
    if (state) {
        // The element's own callbacks run before the event, so outside listeners already see their
        // effects.
        callbacks.OnShowCallback().Invoke();
        onShowEvent.Invoke(this);
    } else {
        callbacks.OnHideCallback().Invoke();
        onHideEvent.Invoke(this);
    }
}

void UIElement::Init() {
    callbacks.OnInitCallback().Invoke();
}

void UIElement::Discard() {
    // Runs before Destroy so that the callbacks can still use the object.
    callbacks.OnDiscardCallback().Invoke();
    engine::Destroy(GetGameObject());
}

}  // namespace UINavSystem
