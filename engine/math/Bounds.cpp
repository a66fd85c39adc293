/*
 * Implements the box queries and edits that work on corners, while the stored form stays center
 * and half-size. Both growing overloads derive corners, combine them per axis and hand them to
 * SetMinMax, which converts back. The distance query builds on the nearest-point query.
 */
#include "engine/math/Bounds.h"

#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

// Corners are not reordered, so min must not exceed max on any axis or extents turn negative.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    // Needs the new extents: corners 2 and 6 give extent 2, then center 4.
    center = min + extents;
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
           point.z >= min.z && point.z <= max.z;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

void Bounds::Expand(float amount) {
    // Half goes to each side: amount 2 moves every face out by 1.
    extents += Vector3::One() * (amount * 0.5f);
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3 otherMin = other.Min();
    const Vector3 otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y &&
           max.y >= otherMin.y && min.z <= otherMax.z && max.z >= otherMin.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    // Axes are independent in an axis-aligned box, so clamping each one gives the nearest point.
    return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
            Mathf::Clamp(point.z, min.z, max.z)};
}

float Bounds::SqrDistance(Vector3 point) const {
    return (ClosestPoint(point) - point).SqrMagnitude();
}

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
    return out << "Center: " << bounds.center << ", Extents: " << bounds.extents;
}

}  // namespace engine
