/*
 * Holds the Vector2 operations that need square roots, trigonometry, asserts or formatting.
 * Lengths all come from SqrMagnitude in the header, and operations that divide by a length first
 * deal with the zero case.
 */
#include "engine/math/Vector2.h"

#include <cassert>
#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Below this length a vector has no usable direction.
constexpr float kNormalizeEpsilon = 1e-5f;
}  // namespace

float& Vector2::operator[](int index) {
    assert(index >= 0 && index < 2);
    return index == 0 ? x : y;
}

float Vector2::operator[](int index) const {
    assert(index >= 0 && index < 2);
    return index == 0 ? x : y;
}

float Vector2::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    const float magnitude = Magnitude();
    return magnitude > kNormalizeEpsilon ? *this / magnitude : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // The zero test matters for a negative maxDistanceDelta, where the first test fails and the
    // division below would be 0/0.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    // From (0, 0) towards (3, 4) with a delta of 2, the distance is 5 and the result (1.2, 1.6).
    return current + toTarget / distance * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1 or -1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg();
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqrMagnitude = vector.SqrMagnitude();
    // Comparing squares spares short vectors the square root.
    if (sqrMagnitude <= maxLength * maxLength) {
        return vector;
    }
    return vector / std::sqrt(sqrMagnitude) * maxLength;
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

}  // namespace engine
