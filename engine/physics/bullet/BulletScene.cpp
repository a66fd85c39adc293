#include "engine/physics/bullet/BulletScene.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {
namespace {

constexpr int kDynamicGroup = 1 << 0;
constexpr int kSolidGroup = 1 << 1;
constexpr int kQueryGroup = 1 << 2;

// Queries look at collider proxies only, never at the Bullet bodies of dynamic Rigidbodies.
ColliderProxy* ColliderOf(const btBroadphaseProxy* handle) {
    return ColliderProxy::Of(static_cast<const btCollisionObject*>(handle->m_clientObject));
}

// Whether a trigger query by mover should test the collider behind handle: never the mover
// itself, nor another part of the mover's body, nor one it cannot raise trigger events with.
bool IsTriggerPartner(const ColliderProxy& mover, const btBroadphaseProxy* handle) {
    const ColliderProxy* other = ColliderOf(handle);
    return other && other != &mover && !(mover.body && other->body == mover.body) &&
           CanTrigger(mover, *other);
}

struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const ColliderProxy& mover, std::span<const std::uint64_t> leftOut,
                   std::vector<SweepHit>& hits)
        : mover(mover), leftOut(leftOut), hits(hits) {}

    bool needsCollision(btBroadphaseProxy* handle) const override {
        return IsTriggerPartner(mover, handle) &&
               std::find(leftOut.begin(), leftOut.end(), ColliderOf(handle)->serial) ==
                   leftOut.end();
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        hits.push_back({ColliderProxy::Of(result.m_hitCollisionObject), result.m_hitFraction});
        // Leaving the closest fraction at 1 keeps every object reporting.
        return m_closestHitFraction;
    }

    const ColliderProxy& mover;
    std::span<const std::uint64_t> leftOut;
    std::vector<SweepHit>& hits;
};

// Whether two convex shapes overlap, touching included: their cores (the shapes without the
// rounding margins Bullet keeps around them) intersect, or lie no further apart than the two
// margins. This is the test a contact query makes, without its costly penetration depth.
bool Overlap(const btConvexShape& a, const btTransform& aPose, const btConvexShape& b,
             const btTransform& bPose) {
    btGjkEpaSolver2::sResults result;
    const btVector3 between = bPose.getOrigin() - aPose.getOrigin();
    const btVector3 guess = between.fuzzyZero() ? btVector3(1, 0, 0) : between;
    if (!btGjkEpaSolver2::Distance(&a, aPose, &b, bPose, guess, result)) {
        return true;
    }
    return result.distance <= a.getMargin() + b.getMargin();
}

struct OverlapCollector final : btBroadphaseAabbCallback {
    OverlapCollector(const ColliderProxy& mover, std::vector<ColliderProxy*>& overlaps)
        : mover(mover), overlaps(overlaps) {}

    bool process(const btBroadphaseProxy* handle) override {
        if (!IsTriggerPartner(mover, handle)) {
            return true;
        }
        ColliderProxy* other = ColliderOf(handle);
        if (Overlap(*mover.shape, mover.object.getWorldTransform(), *other->shape,
                    other->object.getWorldTransform())) {
            overlaps.push_back(other);
        }
        return true;
    }

    const ColliderProxy& mover;
    std::vector<ColliderProxy*>& overlaps;
};

struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(int layerMask, bool hitTriggers)
        : layerMask(layerMask), hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* handle) const override {
        const ColliderProxy* proxy = ColliderOf(handle);
        if (!proxy || (proxy->collider->IsTrigger() && !hitTriggers)) {
            return false;
        }
        const int layer = proxy->collider->GetGameObject()->Layer();
        return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // A hit at the very start means the ray begins inside that collider.
        if (result.m_hitFraction <= 0.0f) {
            return m_closestHitFraction;
        }
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    int layerMask;
    bool hitTriggers;
    btVector3 normal;
};

// One step of a dynamic body that touches nothing, as the world's step takes it: damping, the
// solver turning the step's forces (and the gyroscopic term) into velocity, integration, and
// the forces cleared. With nothing to collide or constrain, this is all the step does to it.
void StepFreeBody(btRigidBody& body, btScalar step) {
    if (body.isStaticOrKinematicObject()) {
        return;
    }
    body.applyDamping(step);
    const btVector3 linear = body.getTotalForce() * body.getInvMass() * step;
    btVector3 angular = body.getTotalTorque() * body.getInvInertiaTensorWorld() * step;
    if (body.getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY) {
        angular += body.computeGyroscopicImpulseImplicit_Body(step);
    }
    body.setLinearVelocity(body.getLinearVelocity() + linear);
    body.setAngularVelocity(body.getAngularVelocity() + angular);
    btTransform next;
    body.predictIntegratedTransform(step, next);
    body.proceedToTransform(next);
    body.clearForces();
}

}  // namespace

BulletScene::BulletScene()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    world_.setGravity(btVector3(0, 0, 0));
    // Colliders are sleeping objects that update their own bounds when moved.
    world_.setForceUpdateAllAabbs(false);
    // Pairs matter only to the dynamics step, which finds them itself: a moved collider's new
    // bounds need no search for pairs there and then.
    broadphase_.m_deferedcollide = true;
}

BulletScene::~BulletScene() = default;

void BulletScene::PlaceCollider(ColliderProxy& proxy) {
    if (proxy.inScene) {
        world_.removeCollisionObject(&proxy.object);
    }
    const bool solid = proxy.role == ColliderRole::Solid;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (!solid) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    proxy.object.setCollisionFlags(flags);
    world_.addCollisionObject(&proxy.object, solid ? kSolidGroup : kQueryGroup,
                              solid ? kDynamicGroup : 0);
    proxy.inScene = true;
}

void BulletScene::RemoveCollider(ColliderProxy& proxy) {
    if (proxy.inScene) {
        world_.removeCollisionObject(&proxy.object);
        proxy.inScene = false;
    }
}

void BulletScene::UpdateBounds(btCollisionObject& object) {
    // Free bodies have no bounds in the world.
    if (object.getBroadphaseHandle()) {
        world_.updateSingleAabb(&object);
    }
}

void BulletScene::PlaceBody(BodyProxy& proxy) {
    RemoveBody(proxy);
    proxy.solidInScene = !proxy.parts.empty();
    if (proxy.solidInScene) {
        world_.addRigidBody(&proxy.body, kDynamicGroup, kDynamicGroup | kSolidGroup);
        ++solidBodies_;
    } else {
        freeBodies_.push_back(&proxy.body);
    }
    proxy.inScene = true;
}

void BulletScene::RemoveBody(BodyProxy& proxy) {
    if (!proxy.inScene) {
        return;
    }
    if (proxy.solidInScene) {
        world_.removeRigidBody(&proxy.body);
        --solidBodies_;
    } else {
        std::erase(freeBodies_, &proxy.body);
    }
    proxy.inScene = false;
}

void BulletScene::DynamicsWorld::createPredictiveContacts(btScalar) {
    // What the base does for bodies without a continuous-collision threshold.
    releasePredictiveContacts();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        m_nonStaticRigidBodies[i]->setHitFraction(1.0f);
    }
}

void BulletScene::Simulate(float deltaSeconds) {
    if (solidBodies_ > 0) {
        world_.stepSimulation(deltaSeconds, 0);
    }
    for (btRigidBody* body : freeBodies_) {
        StepFreeBody(*body, deltaSeconds);
    }
}

void BulletScene::SweepForTriggers(const ColliderProxy& mover, const Pose& from, const Pose& to,
                                   std::span<const std::uint64_t> leftOut,
                                   std::vector<SweepHit>& hits) const {
    SweepCollector collector(mover, leftOut, hits);
    world_.convexSweepTest(mover.shape.get(), ToBullet(from), ToBullet(to), collector);
}

std::optional<float> BulletScene::SweepForTrigger(const ColliderProxy& mover, const Pose& from,
                                                  const Pose& to, ColliderProxy& other) const {
    if (!other.inScene || !IsTriggerPartner(mover, other.object.getBroadphaseHandle())) {
        return std::nullopt;
    }
    std::vector<SweepHit> hits;
    SweepCollector collector(mover, {}, hits);
    // What the world's sweep does for each object its broadphase finds on the way.
    btCollisionWorld::objectQuerySingle(mover.shape.get(), ToBullet(from), ToBullet(to),
                                        &other.object, other.object.getCollisionShape(),
                                        other.object.getWorldTransform(), collector, 0.0f);
    return hits.empty() ? std::nullopt : std::optional(hits.front().fraction);
}

void BulletScene::TriggerOverlaps(ColliderProxy& mover, std::vector<ColliderProxy*>& overlaps) {
    btVector3 low;
    btVector3 high;
    mover.shape->getAabb(mover.object.getWorldTransform(), low, high);
    OverlapCollector collector(mover, overlaps);
    broadphase_.aabbTest(low, high, collector);
}

bool BulletScene::Raycast(Vector3 from, Vector3 to, int layerMask, bool hitTriggers,
                          RaycastHit& hit) {
    RayCollector collector(layerMask, hitTriggers);
    world_.rayTest(ToBullet(from), ToBullet(to), collector);
    if (!collector.hasHit()) {
        return false;
    }
    const float fraction = collector.m_closestHitFraction;
    hit.point = Vector3::LerpUnclamped(from, to, fraction);
    hit.normal = FromBullet(collector.normal.normalized());
    hit.distance = Vector3::Distance(from, to) * fraction;
    hit.collider = ColliderProxy::Of(collector.m_collisionObject)->collider;
    return true;
}

}  // namespace engine::detail
