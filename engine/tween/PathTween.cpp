#include "engine/tween/PathTween.h"

#include "engine/tween/PathDriver.h"
#include "engine/tween/TweenCore.h"

namespace engine {

PathTween& PathTween::SetLookAt(float lookAhead, Vector3 forward, Vector3 up) {
    if (core_) {
        static_cast<PathDriver&>(core_->Driver()).SetLookAt(lookAhead, forward, up);
    }
    return *this;
}

}  // namespace engine
