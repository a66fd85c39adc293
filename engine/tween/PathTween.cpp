/*
 * Passes look-at settings from a path tween's handle to its driver.
 */
#include "engine/tween/PathTween.h"

#include "engine/tween/PathDriver.h"
#include "engine/tween/TweenCore.h"

namespace engine {

PathTween& PathTween::SetLookAt(float lookAhead, Vector3 forward, Vector3 up) {
    ForCore([&](TweenCore& core) {
        // The cast is unchecked: a PathTween's core must hold a PathDriver.
        static_cast<PathDriver&>(core.Driver()).SetLookAt(lookAhead, forward, up);
    });
    return *this;
}

}  // namespace engine
