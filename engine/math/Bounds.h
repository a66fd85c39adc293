#pragma once

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box stored as center and half-size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    // Points on the faces count as inside.
    bool Contains(Vector3 point) const;
    // Grows the box just enough to include point (or other).
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount along every axis.
    void Expand(float amount);
    // Touching faces intersect.
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to point; point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    // Squared distance from point to the box; 0 when inside.
    float SqrDistance(Vector3 point) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

}  // namespace engine
