#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A collider's geometry in world units (the transform's scale applied), centred on the
// collider's world centre and turned by its object's rotation.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vector3 halfExtents;  // Box
    float radius = 0.0f;  // Sphere and Capsule
    float height = 0.0f;  // Capsule, end to end, at least 2 * radius
    int direction = 1;    // Capsule axis: 0 x, 1 y, 2 z

    // Half-size of the world axis-aligned box around the shape when turned by rotation.
    Vector3 RotatedExtents(Quaternion rotation) const;

    friend bool operator==(const ColliderShape& a, const ColliderShape& b) = default;
};

}  // namespace engine
