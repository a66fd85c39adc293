#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/GlmConversions.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Two rotations whose |dot| is above this are treated as the same.
constexpr float kSameRotationDot = 1.0f - 1e-6f;
// Beyond this |sin(pitch)| the Z and Y axes line up and only their sum is defined.
constexpr double kGimbalLockSine = 0.999999;

// Wraps degrees into [0, 360); values that round to 360 in float become 0.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    const float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

// A turn about an axis already of unit length.
Quaternion TurnAbout(float degrees, Vector3 unitAxis) {
    return FromGlm(glm::angleAxis(degrees * Mathf::Deg2Rad(), ToGlm(unitAxis)));
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Most calls turn about one axis; a zero angle's factor is the identity, which would
    // change nothing, so it is left out.
    Quaternion rotation = y != 0.0f ? TurnAbout(y, Vector3::Up()) : Identity();
    if (x != 0.0f) {
        rotation = rotation * TurnAbout(x, Vector3::Right());
    }
    if (z != 0.0f) {
        rotation = rotation * TurnAbout(z, Vector3::Forward());
    }
    return rotation;
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unitAxis = axis.Normalized();
    if (unitAxis == Vector3::Zero()) {
        return Identity();
    }
    return FromGlm(glm::angleAxis(degrees * Mathf::Deg2Rad(), ToGlm(unitAxis)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 unitForward = forward.Normalized();
    if (unitForward == Vector3::Zero()) {
        return Identity();
    }
    const Vector3 right = Vector3::Cross(up, unitForward).Normalized();
    if (right == Vector3::Zero()) {
        // Up is parallel to forward, so it cannot orient the roll; take the shortest turn.
        return FromToRotation(Vector3::Forward(), unitForward);
    }
    const Vector3 trueUp = Vector3::Cross(unitForward, right);
    const glm::mat3 basis(ToGlm(right), ToGlm(trueUp), ToGlm(unitForward));
    return FromGlm(glm::quat_cast(basis)).Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return Identity();
    }
    const float cosine = Vector3::Dot(a, b);
    if (cosine >= kSameRotationDot) {
        return Identity();
    }
    if (cosine <= -kSameRotationDot) {
        // Opposite directions: any axis perpendicular to them will do.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::Up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    // Half-way quaternion: (a x b, 1 + a.b) normalised rotates a onto b.
    const Vector3 axis = Vector3::Cross(a, b);
    return Quaternion(axis.x, axis.y, axis.z, 1.0f + cosine).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb)
        .Normalized();
}

Quaternion Quaternion::Inverse(Quaternion rotation) {
    // Rotations are unit quaternions, whose inverse is the conjugate.
    return {-rotation.x, -rotation.y, -rotation.z, rotation.w};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return dot > kSameRotationDot ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::EulerAngles() const {
    // Read the angles off the rotation matrix R = Ry * Rx * Rz, in double for accuracy near the
    // poles.
    const Quaternion q = Normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);

    const double sinPitch = std::clamp(-m12, -1.0, 1.0);
    const double pitch = std::asin(sinPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (std::abs(sinPitch) < kGimbalLockSine) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Roll and yaw turn about the same axis here; put it all into yaw.
        yaw = std::atan2(-m20, m00);
    }
    constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
    return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg),
            WrapDegrees(roll * kRad2Deg)};
}

Quaternion Quaternion::Normalized() const {
    const float magnitude = std::sqrt(Dot(*this, *this));
    if (magnitude < Mathf::Epsilon()) {
        return Identity();
    }
    return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
    return FromGlm(ToGlm(rotation) * ToGlm(point));
}

std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
}

}  // namespace engine
