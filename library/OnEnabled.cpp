/*
 * Each enable hands CallAfterSeconds the current delayTime and a callback that raises the event
 * list through WaitToInvoke.
 */
#include "library/OnEnabled.h"

#include "engine/assets/TypeRegistry.h"
#include "library/DelayedCall.h"

namespace VarnLibrary {

void OnEnabled::Describe(engine::TypeDescription<OnEnabled>& type) {
    type.Field("delayTime", &OnEnabled::delayTime);
}

void OnEnabled::OnEnable() {
    CallAfterSeconds(*this, delayTime, [this] { WaitToInvoke(); });
}

}  // namespace VarnLibrary
