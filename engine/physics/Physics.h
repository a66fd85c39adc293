#pragma once

#include <limits>

#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// The familiar static physics interface, on the current thread's world.
class Physics {
  public:
    // Layer masks: bit n stands for layer n.
    static constexpr int IgnoreRaycastLayer() { return 1 << 2; }
    static constexpr int AllLayers() { return ~0; }
    static constexpr int DefaultRaycastLayers() { return ~IgnoreRaycastLayer(); }

    // (0, -9.81, 0) until changed.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    // The nearest hit along direction within maxDistance, on layers of layerMask; triggers are
    // ignored unless asked for. A ray starting inside a collider does not hit that collider.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
};

}  // namespace engine
