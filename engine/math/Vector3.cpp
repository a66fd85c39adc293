/*
 * Holds the Vector3 operations that need square roots, trigonometry, asserts or Mathf helpers.
 * SignedAngle builds on Angle and ProjectOnPlane on Project, so the degenerate-input handling of
 * the inner function carries over to the outer one.
 */
#include "engine/math/Vector3.h"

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

float& Vector3::operator[](int index) {
    assert(index >= 0 && index < 3);
    return index == 0 ? x : (index == 1 ? y : z);
}

float Vector3::operator[](int index) const {
    assert(index >= 0 && index < 3);
    return index == 0 ? x : (index == 1 ? y : z);
}

float Vector3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
    const float magnitude = Magnitude();
    // Very short vectors give zero, as dividing by a tiny length would blow rounding noise up into
    // a direction.
    return magnitude > kNormalizeEpsilon ? *this / magnitude : Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // The zero test guards the division below when maxDistanceDelta is negative and the points
    // coincide.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + toTarget / distance * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // A zero-length input has no direction, so the angle is reported as 0 rather than dividing by
    // zero.
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg();
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Angle is unsigned; the sign tells whether the cross product points along axis or against it.
    // Right to Forward about Up has the cross product (0, -1, 0), hence -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrMagnitude = vector.SqrMagnitude();
    if (sqrMagnitude <= maxLength * maxLength) {
        return vector;
    }
    return vector / std::sqrt(sqrMagnitude) * maxLength;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrMagnitude = onNormal.SqrMagnitude();
    if (sqrMagnitude < Mathf::Epsilon()) {
        return Zero();
    }
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    // A zero planeNormal projects to zero, so vector comes back unchanged.
    return vector - Project(vector, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
    // Nothing is divided by the normal's length, so inNormal must be a unit vector. (1, -1, 0) off
    // (0, 1, 0) has dot product -1 and gives (1, 1, 0).
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace engine
