#include "library/RigidbodyExt.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/physics/Physics.h"

namespace VarnLibrary {

void RigidbodyExt::ImpulseToLandOn(engine::Rigidbody* rb, engine::Vector3 target, float period) {
    // Dividing by a zero or negative period would hand the simulation an infinite or backward
    // velocity.
    if (!(period > 0.0f)) {
        engine::Log::Error(
            fmt::format("ImpulseToLandOn: period {} is not positive; the body is not launched",
                        period),
            rb ? rb->Name() : std::string());
        return;
    }
    rb->SetIsKinematic(false);
    rb->SetDrag(0.0f);
    rb->SetUseGravity(true);
    const engine::Vector3 p = rb->Position();
    const float g = engine::Physics::Gravity().y;
    rb->SetVelocity({(target.x - p.x) / period,
                     (target.y - p.y - 0.5f * g * period * period) / period,
                     (target.z - p.z) / period});
}

}  // namespace VarnLibrary
