/*
 * Describes a scaled sphere: radius 0.5 under scale (1, 3, 2) gives a radius of 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape SphereCollider::ScaledShape(Vector3 scale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = std::fabs(radius_) * std::max({scale.x, scale.y, scale.z});
    return shape;
}

}  // namespace engine
