/*
 * Finds how far a turned shape reaches along each world axis, from the rotated half-axes of a box
 * or from a capsule's core segment padded by its radius.
 */
#include "engine/physics/ColliderShape.h"

#include <cmath>

namespace engine {
namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Vector3 Axis(int index) {
    Vector3 axis;
    axis[index] = 1.0f;
    return axis;
}

}  // namespace

Vector3 ColliderShape::RotatedExtents(Quaternion rotation) const {
    switch (kind) {
        case Kind::Box:
            // Each rotated half-axis adds its absolute reach: half extents (1, 1, 1) turned 45
            // degrees about z give 0.707 + 0.707 = 1.414 in x and y.
            return Abs(rotation * Vector3(halfExtents.x, 0.0f, 0.0f)) +
                   Abs(rotation * Vector3(0.0f, halfExtents.y, 0.0f)) +
                   Abs(rotation * Vector3(0.0f, 0.0f, halfExtents.z));
        case Kind::Sphere:
            return Vector3::One() * radius;
        case Kind::Capsule: {
            const float segmentHalf = height * 0.5f - radius;
            return Abs(rotation * Axis(direction)) * segmentHalf + Vector3::One() * radius;
        }
    }
    return {};
}

}  // namespace engine
