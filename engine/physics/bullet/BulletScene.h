#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/RaycastHit.h"
#include "engine/physics/bullet/BulletMath.h"

namespace engine::detail {

struct BodyProxy;
struct ColliderProxy;

// A collider met by a sweep, at the fraction of the way where it was first touched.
struct SweepHit {
    ColliderProxy* proxy;
    float fraction;
};

// The Bullet world of one engine world. Every enabled collider has an object in it for queries
// and trigger tests; the collision groups keep query-only objects out of the dynamics, so only
// dynamic bodies with solid parts collide, with each other and with solid colliders.
class BulletScene {
  public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    // Adds the collider with the filter of its role, or re-files it after a role change.
    void PlaceCollider(ColliderProxy& proxy);
    void RemoveCollider(ColliderProxy& proxy);
    // Call after moving or reshaping a collider's object.
    void UpdateBounds(btCollisionObject& object);
    // Adds the body, or re-files it when it gained or lost its solid parts.
    void PlaceBody(BodyProxy& proxy);
    void RemoveBody(BodyProxy& proxy);

    void Simulate(float deltaSeconds);

    // Every collider that can raise trigger events with the mover (CanTrigger) and that the
    // mover's shape touches on its way between two poses, but those whose serials are left out.
    // The others are left out before their shapes are compared, the costly part.
    void SweepForTriggers(const ColliderProxy& mover, const Pose& from, const Pose& to,
                          std::span<const std::uint64_t> leftOut,
                          std::vector<SweepHit>& hits) const;
    // The same sweep against one collider: the fraction of the way where it was first touched,
    // if it was.
    std::optional<float> SweepForTrigger(const ColliderProxy& mover, const Pose& from,
                                         const Pose& to, ColliderProxy& other) const;
    // Every collider that can raise trigger events with the mover and overlaps it where it
    // stands (touching counts).
    void TriggerOverlaps(ColliderProxy& mover, std::vector<ColliderProxy*>& overlaps);
    // The nearest collider on the segment whose layer is in layerMask.
    bool Raycast(Vector3 from, Vector3 to, int layerMask, bool hitTriggers, RaycastHit& hit);

  private:
    // Bodies never use continuous collision (the trigger tests sweep fast moves), so the step
    // makes no predictive contacts.
    class DynamicsWorld final : public btDiscreteDynamicsWorld {
      public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

      protected:
        void createPredictiveContacts(btScalar timeStep) override;
    };

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    DynamicsWorld world_;
    // Bodies with solid parts are in the world, which steps them only while it has some.
    int solidBodies_ = 0;
    // A body without solid parts touches nothing (the pieces of a burst prop): it stays out of
    // the world and is stepped alone with the world's own formulas, without the world's
    // per-body collision and solver work.
    std::vector<btRigidBody*> freeBodies_;
};

}  // namespace engine::detail
