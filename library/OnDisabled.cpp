/*
 * Each disable hands CallAfterSeconds the delayTime of that moment and a callback that raises the
 * event list through WaitToInvoke.
 */
#include "library/OnDisabled.h"

#include "engine/assets/TypeRegistry.h"
#include "library/DelayedCall.h"

namespace VarnLibrary {

void OnDisabled::Describe(engine::TypeDescription<OnDisabled>& type) {
    type.Field("delayTime", &OnDisabled::delayTime);
}

void OnDisabled::OnDisable() {
    CallAfterSeconds(*this, delayTime, [this] { WaitToInvoke(); });
}

}  // namespace VarnLibrary
