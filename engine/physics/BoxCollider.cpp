/*
 * Turns a box collider's local size into scaled half extents.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

ColliderShape BoxCollider::ScaledShape(Vector3 scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // Negative sizes count as positive: (2, -4, 6) at unit scale gives half extents (1, 2, 3).
    const Vector3 size{std::fabs(size_.x), std::fabs(size_.y), std::fabs(size_.z)};
    shape.halfExtents = Vector3::Scale(size, scale) * 0.5f;
    return shape;
}

}  // namespace engine
