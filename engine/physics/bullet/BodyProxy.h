#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/ForceMode.h"
#include "engine/physics/bullet/BulletMath.h"

namespace engine {
class Rigidbody;
}

namespace engine::detail {

// One part of a dynamic body's collision shape: a solid collider's shape where it sits relative
// to the body's origin.
struct BodyPart {
    std::shared_ptr<btConvexShape> shape;
    Pose local;
};

// The simulation's copy of one Rigidbody. The Bullet body exists for the component's whole life
// (it holds the velocities) and is in the Bullet world only while the component is active,
// enabled and dynamic.
struct BodyProxy {
    explicit BodyProxy(Rigidbody& rigidbody);

    // Takes new parts when they differ from the current ones (beyond float noise).
    bool SetParts(std::vector<BodyPart> parts);
    void UpdateMass(float mass);
    // A force applied at relativePosition from the body's origin (zero: no torque).
    void ApplyForce(Vector3 force, Vector3 relativePosition, ForceMode mode);

    Rigidbody* rigidbody;
    btCompoundShape compound;
    btRigidBody body;
    std::vector<BodyPart> parts;
    // Component active, enabled and dynamic.
    bool simulated = false;
    bool inScene = false;
    // Whether the body was added with solid parts, so it collides.
    bool solidInScene = false;
    // The transform pose written after the last step (as read back), to see outside moves.
    Pose written;
    std::optional<Vector3> moveTarget;
    bool teleported = false;
};

}  // namespace engine::detail
