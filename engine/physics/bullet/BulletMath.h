/*
 * Converts vectors, quaternions and poses between engine and Bullet types through overloads of one
 * name per direction, with the pose versions built from the other two.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Engine and Bullet share the component order and rotation algebra, so values map directly.
namespace engine::detail {

// A world position and rotation.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    // Exact comparison without tolerance; q and -q count as different here.
    friend bool operator==(const Pose& a, const Pose& b) {
        return a.position == b.position && a.rotation.x == b.rotation.x &&
               a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z &&
               a.rotation.w == b.rotation.w;
    }
};

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
// Bullet stores rotation as a matrix, so a pose sent there and back may differ slightly or return
// with its quaternion negated.
inline Pose FromBullet(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

}  // namespace engine::detail
