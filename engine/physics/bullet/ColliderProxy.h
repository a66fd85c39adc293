#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/bullet/BulletMath.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace engine::detail {

struct BodyProxy;

// How a collider takes part in the simulation.
enum class ColliderRole {
    Solid,      // blocks dynamic bodies: a non-trigger without a dynamic body of its own
    QueryOnly,  // seen by queries and trigger tests only: triggers, and dynamic bodies' parts
};

// The simulation's copy of one enabled collider: its Bullet object at the pose last taken from
// the transform, and the state the trigger tests keep between steps.
struct ColliderProxy {
    ColliderProxy(Collider& collider, std::uint64_t serial);

    // Takes the collider's current pose and shape; true if either changed.
    bool SyncFromCollider();
    static ColliderProxy* Of(const btCollisionObject* object) {
        return static_cast<ColliderProxy*>(object->getUserPointer());
    }

    Collider* collider;
    // Unique over the world's lifetime; orders events and names pairs.
    std::uint64_t serial;
    btCollisionObject object;
    std::shared_ptr<btConvexShape> shape;
    ColliderShape shapeSource;
    Pose pose;
    // What the pose and shape were read from, so a collider at rest is not read again.
    std::uint64_t seenWorldVersion = 0;
    std::uint64_t seenShapeVersion = 0;
    // The pose at the last trigger test; moves are swept from here.
    Pose stepStart;
    BodyProxy* body = nullptr;
    Transform* parent = nullptr;
    ColliderRole role = ColliderRole::Solid;
    bool isTrigger = false;
    bool inScene = false;
    // Not yet seen by a trigger test.
    bool fresh = true;
    // Trigger flag, shape or body changed since the last trigger test.
    bool changed = false;
    // Moved by a teleport since the last trigger test: no sweep.
    bool teleported = false;
};

// Whether two colliders can raise trigger events: one is a trigger, and at least one, but not
// both, is part of a body.
inline bool CanTrigger(const ColliderProxy& a, const ColliderProxy& b) {
    return (a.isTrigger || b.isTrigger) && (a.body || b.body) && a.body != b.body;
}

// Bullet's version of a collider shape.
std::shared_ptr<btConvexShape> BuildShape(const ColliderShape& shape);

}  // namespace engine::detail
