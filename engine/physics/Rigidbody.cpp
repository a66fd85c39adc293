/*
 * Applies a rigid body's settings and forces to a simulation body that is created on first need
 * and kept until the component is destroyed. Velocity, mass and constraint setters write straight
 * to that body, while position goes through the transform or a stored target. Explosion pushes
 * reduce to a force at a point. Enabling, disabling and kinematic switches are announced to the
 * physics world.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The familiar engine's lower limit on mass.
constexpr float kMinimumMass = 1e-7f;

btVector3 AxisFactors(RigidbodyConstraints constraints, RigidbodyConstraints x,
                      RigidbodyConstraints y, RigidbodyConstraints z) {
    return {HasConstraints(constraints, x) ? 0.0f : 1.0f,
            HasConstraints(constraints, y) ? 0.0f : 1.0f,
            HasConstraints(constraints, z) ? 0.0f : 1.0f};
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (proxy_) {
        physics_->DestroyBody(proxy_);
    }
}

detail::BodyProxy& Rigidbody::Proxy() const {
    if (!proxy_) {
        // Both members are mutable so that const getters such as Velocity() can create the body
        // too. physics_ is set only here, so a method that uses it directly relies on an earlier
        // Proxy() call.
        physics_ = &GetGameObject()->GetWorld().Service<PhysicsWorld>();
        proxy_ = physics_->CreateBody(const_cast<Rigidbody&>(*this));
    }
    return *proxy_;
}

Vector3 Rigidbody::Velocity() const {
    return detail::FromBullet(Proxy().body.getLinearVelocity());
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!isKinematic_) {
        btRigidBody& body = Proxy().body;
        // The factor is 0 on frozen axes, so with FreezePositionY set, (1, 2, 3) is stored as (1,
        // 0, 3).
        body.setLinearVelocity(detail::ToBullet(velocity) * body.getLinearFactor());
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return detail::FromBullet(Proxy().body.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!isKinematic_) {
        btRigidBody& body = Proxy().body;
        body.setAngularVelocity(detail::ToBullet(velocity) * body.getAngularFactor());
    }
}

void Rigidbody::SetMass(float mass) {
    // Bullet treats a mass of 0 as a static body, so 0 or a negative value becomes 1e-7 instead.
    mass_ = std::max(mass, kMinimumMass);
    Proxy().UpdateMass(mass_);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) {
        return;
    }
    isKinematic_ = isKinematic;
    btRigidBody& body = Proxy().body;
    // isKinematic_ is already true, so SetVelocity would do nothing; the body is zeroed directly.
    // Clearing forces keeps earlier pushes from acting once the body is dynamic again.
    if (isKinematic) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.clearForces();
    }
    physics_->BodiesChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    using C = RigidbodyConstraints;
    constraints_ = constraints;
    btRigidBody& body = Proxy().body;
    body.setLinearFactor(
        AxisFactors(constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(
        AxisFactors(constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    // The new factors limit later pushes but leave existing speed alone, so motion on newly frozen
    // axes is removed here, after the factors are set.
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

Vector3 Rigidbody::Position() const {
    return GetTransform()->Position();
}

void Rigidbody::SetPosition(Vector3 position) {
    GetTransform()->SetPosition(position);
    Proxy().teleported = true;
}

void Rigidbody::MovePosition(Vector3 position) {
    // The transform stays untouched here, and a second call before the step replaces the first
    // target.
    Proxy().moveTarget = position;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (AcceptsForces()) {
        Proxy().ApplyForce(force, Vector3::Zero(), mode);
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (!AcceptsForces()) {
        return;
    }
    detail::BodyProxy& proxy = Proxy();
    // The torque needs the body's current orientation, which may have changed by transform.
    const Transform& transform = *GetTransform();
    proxy.body.setWorldTransform(
        detail::ToBullet(detail::Pose{transform.Position(), transform.Rotation()}));
    // An impulse changes angular velocity at once through the world-space inertia tensor, so the
    // tensor is rebuilt for the new rotation before the force is applied.
    proxy.body.updateInertiaTensor();
    proxy.ApplyForce(force, position - transform.Position(), mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    if (!AcceptsForces()) {
        return;
    }
    const Vector3 nearest = ColliderBounds().ClosestPoint(explosionPosition);
    const float distance = Vector3::Distance(explosionPosition, nearest);
    if (explosionRadius > 0.0f && distance >= explosionRadius) {
        return;
    }
    // With radius 10 and distance 4, a force of 100 pushes with 60. The return above keeps the
    // falloff from going negative.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    const Vector3 source = explosionPosition - Vector3::Up() * upwardsModifier;
    Vector3 direction = (nearest - source).Normalized();
    if (direction == Vector3::Zero()) {
        // The explosion sits on the body: push from it toward the body's origin, or up.
        direction = (Position() - source).Normalized();
        if (direction == Vector3::Zero()) {
            direction = Vector3::Up();
        }
    }
    AddForceAtPosition(direction * (explosionForce * falloff), nearest, mode);
}

engine::Bounds Rigidbody::ColliderBounds() const {
    engine::Bounds bounds(Position(), Vector3::Zero());
    bool first = true;
    for (Collider* collider : GetComponentsInChildren<Collider>()) {
        if (!collider->IsActiveAndEnabled() || collider->AttachedRigidbody() != this) {
            continue;
        }
        // The first collider replaces the starting point; merging with it would stretch the box to
        // the body's origin even when the colliders sit away from it.
        if (first) {
            bounds = collider->Bounds();
            first = false;
        } else {
            bounds.Encapsulate(collider->Bounds());
        }
    }
    return bounds;
}

void Rigidbody::OnEnable() {
    Proxy();
    physics_->BodiesChanged();
}

void Rigidbody::OnDisable() {
    physics_->BodiesChanged();
}

}  // namespace engine
