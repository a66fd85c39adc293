/*
 * A three-float value type with its arithmetic, used for points, directions, sizes and scales
 * alike. Component formulas are constexpr and inline; operations needing roots, trigonometry or
 * Mathf are only declared. The binary operators take copies and apply the compound ones to them,
 * so both forms stay in agreement and the caller's operands are untouched.
 */
#pragma once

#include <iosfwd>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so a Vector2 does not silently turn into a Vector3 with z = 0. XY goes the other
    // way and drops z.
    constexpr explicit Vector3(Vector2 xy, float z = 0.0f) : x(xy.x), y(xy.y), z(z) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Indices 0, 1 and 2 are x, y and z, checked by assert only. CapsuleCollider relies on this
    // order to pick a scale by axis number.
    float& operator[](int index);
    float operator[](int index) const;

    constexpr Vector2 XY() const { return {x, y}; }

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector in the same direction; a (near) zero vector gives zero.
    Vector3 Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. Order matters: Right cross Up
    // is Forward, while Up cross Right is Back.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // t is not limited, so values outside [0, 1] run past the ends; Lerp is the clamped form.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Unsigned angle in degrees, in [0, 180].
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, negative when from turns to `to` clockwise seen along axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Multiplies component by component, as when a collider's size meets its object's scale; it is
    // not a dot or cross product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Shorter vectors pass through unchanged; longer ones keep their direction.
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    // The part of vector along onNormal, which may have any length; a near-zero one gives zero.
    static Vector3 Project(Vector3 vector, Vector3 onNormal);
    // What remains of vector once its part along planeNormal is removed.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
    // Works per component, so the result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1,
    // 2, 0).
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);

    constexpr Vector3& operator+=(Vector3 other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    constexpr Vector3& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        z *= scalar;
        return *this;
    }
    // Division by 0 is not checked and yields infinities or NaN.
    constexpr Vector3& operator/=(float scalar) {
        x /= scalar;
        y /= scalar;
        z /= scalar;
        return *this;
    }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return a += b;
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return a -= b;
}
constexpr Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(Vector3 v, float scalar) {
    return v *= scalar;
}
constexpr Vector3 operator*(float scalar, Vector3 v) {
    return v *= scalar;
}
constexpr Vector3 operator/(Vector3 v, float scalar) {
    return v /= scalar;
}
// Exact comparison, suited to values that were assigned, such as an untouched zero centre, rather
// than to computed ones.
constexpr bool operator==(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

std::ostream& operator<<(std::ostream& out, Vector3 v);

}  // namespace engine
