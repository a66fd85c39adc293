/*
 * Scales a capsule along and across its axis and keeps that axis a valid index.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider::SetDirection(int direction) {
    direction_ = std::clamp(direction, kXAxis, kZAxis);
    ShapeChanged();
}

ColliderShape CapsuleCollider::ScaledShape(Vector3 scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.direction = direction_;
    // The modulo finds the other two axes: direction 1 gives 2 and 0. The larger scale wins, since
    // the cross-section stays round.
    const float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    shape.radius = std::fabs(radius_) * across;
    // Radius 0.5 and height 2 along y at scale (3, 1, 1) give radius 1.5 and height 3, not 2.
    shape.height = std::max(std::fabs(height_) * scale[direction_], 2.0f * shape.radius);
    return shape;
}

}  // namespace engine
