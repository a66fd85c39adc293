/*
 * Waits out a delay, then switches the object off or destroys it.
 */
#include "library/DisableTimed.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Objects.h"

namespace VarnLibrary {

void DisableTimed::Describe(engine::TypeDescription<DisableTimed>& type) {
    type.Field("disableAfterSeconds", &DisableTimed::disableAfterSeconds)
        .Field("destroy", &DisableTimed::destroy);
}

engine::Routine DisableTimed::Disable() {
    // The delay is read as the wait begins, destroy after it, so changing destroy meanwhile still
    // counts.
    co_await engine::WaitSeconds{disableAfterSeconds};
    if (destroy) {
        engine::Destroy(GetGameObject());
    } else {
        GetGameObject()->SetActive(false);
    }
}

}  // namespace VarnLibrary
