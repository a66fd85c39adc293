#pragma once

#include <memory>

#include "engine/base/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class World;

namespace detail {
struct BodyProxy;
struct ColliderProxy;
}  // namespace detail

// The physics of one world, made on first use as World::Service<PhysicsWorld>(). It runs one
// simulation step in every fixed step of the frame: transforms moved since the last step are
// taken in, the bodies are simulated, dynamic bodies' transforms are written back, and the
// trigger contacts that began or ended during the step are reported, in the order they
// happened along each collider's path. Moving colliders are swept from their pose at the last
// step, so a fast object cannot pass through a thin trigger unseen.
class PhysicsWorld {
  public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 Gravity() const;
    void SetGravity(Vector3 gravity);

    // The nearest collider on the ray within maxDistance whose object's layer is in layerMask.
    // Colliders the ray starts inside are not hit. Queries see the transforms as they are now.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                 int layerMask, QueryTriggerInteraction triggers);

    // One simulation step; the world runs it in each fixed step.
    void Step(float deltaSeconds);

    // Registration by the physics components.
    detail::ColliderProxy* AddCollider(Collider& collider);
    // Drops the collider's trigger contacts, telling the other side of each (OnTriggerExit).
    void RemoveCollider(detail::ColliderProxy* proxy);
    detail::BodyProxy* CreateBody(Rigidbody& rigidbody);
    void DestroyBody(detail::BodyProxy* proxy);
    // A body was enabled, disabled or changed between kinematic and dynamic.
    void BodiesChanged();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Subscription frameHook_;
};

}  // namespace engine
