/*
 * Raises a view's intro and outro events and switches its object on before the one and, after a
 * delay, off behind the other.
 */
#include "library/ViewTransitionEvents.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace VarnLibrary {

void ViewTransitionEvents::Describe(engine::TypeDescription<ViewTransitionEvents>& type) {
    type.Field("leaveEnabledAfterOutro", &ViewTransitionEvents::leaveEnabledAfterOutro)
        .Field("disableOutroDelay", &ViewTransitionEvents::disableOutroDelay);
}

void ViewTransitionEvents::PlayIntro() {
    // Activation comes before the event, so listeners run on an object already switched on.
    if (!GetGameObject()->ActiveInHierarchy()) {
        GetGameObject()->SetActive(true);
    }
    intro.Invoke();
}

void ViewTransitionEvents::PlayOutro() {
    outro.Invoke();
    // Checked after the outro listeners ran, so one that switches the object off also prevents the
    // routine.
    if (!leaveEnabledAfterOutro && GetGameObject()->ActiveInHierarchy()) {
        StartRoutine(DisableAfterOutro());
    }
}

engine::Routine ViewTransitionEvents::DisableAfterOutro() {
    co_await engine::WaitSeconds{disableOutroDelay};
    GetGameObject()->SetActive(false);
}

}  // namespace VarnLibrary
