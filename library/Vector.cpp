/*
 * Stateless helpers that convert, measure and alter 2D and 3D vectors, and lay out points on a
 * circle. Arguments come in by value, so a caller's vector stays as it was and the changed one
 * must be taken from the return value. The two circle functions share one calculation.
 */
#include "library/Vector.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace VarnLibrary {

using engine::Vector2;
using engine::Vector3;

Vector3 Vector::ToVector3XY(Vector2 v) {
    return {v.x, v.y, 0.0f};
}
// The 2D y lands in the 3D z: (3, 4) becomes (3, 0, 4).
Vector3 Vector::ToVector3XZ(Vector2 v) {
    return {v.x, 0.0f, v.y};
}
// Both components move up one axis: (3, 4) becomes (0, 3, 4).
Vector3 Vector::ToVector3YZ(Vector2 v) {
    return {0.0f, v.x, v.y};
}
Vector2 Vector::ToVector2XY(Vector3 v) {
    return {v.x, v.y};
}
// The height y is dropped, so converting back with ToVector3XZ gives y = 0.
Vector2 Vector::ToVector2XZ(Vector3 v) {
    return {v.x, v.z};
}
Vector2 Vector::ToVector2YZ(Vector3 v) {
    return {v.y, v.z};
}

float Vector::DistanceTo(Vector2 v, Vector2 target) {
    return Vector2::Distance(v, target);
}
float Vector::DistanceTo(Vector3 v, Vector3 target) {
    return Vector3::Distance(v, target);
}
// Compare the result with a squared range: (0, 0) to (3, 4) gives 25, which matches a distance of
// 5.
float Vector::DistSqr(Vector2 v, Vector2 target) {
    return (v - target).SqrMagnitude();
}
float Vector::DistSqr(Vector3 v, Vector3 target) {
    return (v - target).SqrMagnitude();
}

Vector2 Vector::AddToX(Vector2 v, float val) {
    return {v.x + val, v.y};
}
Vector2 Vector::AddToY(Vector2 v, float val) {
    return {v.x, v.y + val};
}
Vector3 Vector::AddToX(Vector3 v, float val) {
    return {v.x + val, v.y, v.z};
}
Vector3 Vector::AddToY(Vector3 v, float val) {
    return {v.x, v.y + val, v.z};
}
Vector3 Vector::AddToZ(Vector3 v, float val) {
    return {v.x, v.y, v.z + val};
}

Vector2 Vector::SubFromX(Vector2 v, float val) {
    return {v.x - val, v.y};
}
Vector2 Vector::SubFromY(Vector2 v, float val) {
    return {v.x, v.y - val};
}
Vector3 Vector::SubFromX(Vector3 v, float val) {
    return {v.x - val, v.y, v.z};
}
Vector3 Vector::SubFromY(Vector3 v, float val) {
    return {v.x, v.y - val, v.z};
}
Vector3 Vector::SubFromZ(Vector3 v, float val) {
    return {v.x, v.y, v.z - val};
}

Vector2 Vector::ScaleX(Vector2 v, float val) {
    return {v.x * val, v.y};
}
Vector2 Vector::ScaleY(Vector2 v, float val) {
    return {v.x, v.y * val};
}
Vector3 Vector::ScaleX(Vector3 v, float val) {
    return {v.x * val, v.y, v.z};
}
Vector3 Vector::ScaleY(Vector3 v, float val) {
    return {v.x, v.y * val, v.z};
}
Vector3 Vector::ScaleZ(Vector3 v, float val) {
    return {v.x, v.y, v.z * val};
}

Vector2 Vector::WithX(Vector2 v, float val) {
    return {val, v.y};
}
Vector2 Vector::WithY(Vector2 v, float val) {
    return {v.x, val};
}
Vector3 Vector::WithX(Vector3 v, float val) {
    return {val, v.y, v.z};
}
Vector3 Vector::WithY(Vector3 v, float val) {
    return {v.x, val, v.z};
}
Vector3 Vector::WithZ(Vector3 v, float val) {
    return {v.x, v.y, val};
}

// The order of the subtraction matters: swapping the operands would point from target back to
// origin.
Vector2 Vector::DirectionTo(Vector2 origin, Vector2 target) {
    return (target - origin).Normalized();
}
Vector3 Vector::DirectionTo(Vector3 origin, Vector3 target) {
    return (target - origin).Normalized();
}

std::vector<Vector3> Vector::CirclePointsList(int segments, float radius, float offsetAngle) {
    std::vector<Vector3> points;
    // Leaving here keeps a zero count out of the division below and a negative one out of the
    // unsigned cast.
    if (segments <= 0) {
        return points;
    }
    points.reserve(static_cast<std::size_t>(segments));
    const float step = 360.0f / static_cast<float>(segments);
    float angle = offsetAngle;
    for (int i = 0; i < segments; ++i) {
        const float radians = angle * engine::Mathf::Deg2Rad();
        // Sine feeds x and cosine z, so angle 0 lies on +z. With 4 segments, radius 2 and no
        // offset, the step is 90 and the points are about (0, 0, 2), (2, 0, 0), (0, 0, -2) and
        // (-2, 0, 0); the first is not repeated at the end.
        points.emplace_back(std::sin(radians) * radius, 0.0f, std::cos(radians) * radius);
        angle += step;
    }
    return points;
}

std::vector<Vector3> Vector::CirclePointsArray(int segments, float radius, float offsetAngle) {
    return CirclePointsList(segments, radius, offsetAngle);
}

}  // namespace VarnLibrary
