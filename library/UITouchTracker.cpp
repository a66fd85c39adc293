/*
 * Forwards each pointer callback to the matching event, passing on only the position, so listeners
 * need not know the interface's event types.
 */
#include "library/UITouchTracker.h"

#include "engine/ui/PointerEventData.h"

namespace VarnLibrary {

void UITouchTracker::OnPointerDown(engine::PointerEventData& eventData) {
    touchDown.Invoke(eventData.position);
}

void UITouchTracker::OnDrag(engine::PointerEventData& eventData) {
    touchPosition.Invoke(eventData.position);
}

void UITouchTracker::OnPointerUp(engine::PointerEventData& eventData) {
    touchUp.Invoke(eventData.position);
}

}  // namespace VarnLibrary
