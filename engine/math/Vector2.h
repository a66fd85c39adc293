/*
 * A two-float value type with its arithmetic. The cheap component formulas are constexpr and
 * inline, while those needing roots or trigonometry are only declared. The binary operators are
 * built on the compound ones, so a change to += or *= also changes + or *.
 */
#pragma once

#include <iosfwd>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Index 0 is x and 1 is y; anything else trips an assert in debug builds. The reference allows
    // writing through the index.
    float& operator[](int index);
    float operator[](int index) const;

    float Magnitude() const;
    // Enough for comparing lengths, without the square root in Magnitude.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; a (near) zero vector gives zero.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Values of t outside [0, 1] extrapolate: from 0 to 10, t = 1.5 gives 15. Lerp clamps t first
    // and then calls this.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Returns target itself once it is within maxDistanceDelta, so repeated steps land on it
    // exactly.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, in [0, 180].
    static float Angle(Vector2 from, Vector2 to);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);

    constexpr Vector2& operator+=(Vector2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    constexpr Vector2& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        return *this;
    }
    // There is no zero check: dividing by 0 gives infinities or NaN, so callers test the divisor
    // first, as Normalized does.
    constexpr Vector2& operator/=(float scalar) {
        x /= scalar;
        y /= scalar;
        return *this;
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    // The operands are copies, so the compound operator changes only the local a and not the
    // caller's vector.
    return a += b;
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return a -= b;
}
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(Vector2 v, float scalar) {
    return v *= scalar;
}
constexpr Vector2 operator*(float scalar, Vector2 v) {
    return v *= scalar;
}
constexpr Vector2 operator/(Vector2 v, float scalar) {
    return v /= scalar;
}
// Exact comparison without tolerance: results that differ by rounding are unequal, and a vector
// holding NaN does not equal itself.
constexpr bool operator==(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

std::ostream& operator<<(std::ostream& out, Vector2 v);

}  // namespace engine
