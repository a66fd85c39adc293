#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace VarnLibrary {

// Helpers on rigid bodies.
class RigidbodyExt {
  public:
    RigidbodyExt() = delete;

    // Makes rb a free, drag-less body under gravity and gives it the velocity that carries it
    // through target after period seconds. A period that is not positive cannot be reached:
    // logged, and the body is left alone.
    static void ImpulseToLandOn(engine::Rigidbody* rb, engine::Vector3 target, float period);
};

}  // namespace VarnLibrary
