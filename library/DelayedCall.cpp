#include "library/DelayedCall.h"

#include <cstdint>

#include "engine/rx/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace VarnLibrary {

void CallAfterSeconds(engine::Component& owner, float seconds, std::function<void()> call) {
    // The timer ends with the owner's object; the handle also covers a component destroyed on
    // its own.
    engine::rx::Timer(seconds)
        .Subscribe([owner = engine::Handle<engine::Component>(&owner),
                    call = std::move(call)](std::int64_t) {
            if (owner) {
                call();
            }
        })
        .AddTo(&owner);
}

}  // namespace VarnLibrary
