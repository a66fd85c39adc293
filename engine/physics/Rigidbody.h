#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;

namespace detail {
struct BodyProxy;
}

// Puts its object under the physics simulation. A dynamic body moves by velocity, forces and
// gravity and collides with the non-trigger colliders of the world; its transform is written
// after every physics step. A kinematic body follows its transform (or MovePosition) and is
// not moved by the simulation. The colliders on the object and its children (up to the next
// Rigidbody) belong to the body. The body's origin, and centre of mass, is its object's origin.
class Rigidbody final : public Component {
  public:
    ~Rigidbody() override;

    // World units per second.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    float Mass() const { return mass_; }
    // Clamped to a tiny positive minimum.
    void SetMass(float mass);
    // Linear drag: each step multiplies the velocity by 1 - drag * dt (never below 0).
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }
    // Turning kinematic stops the body: its velocities become zero.
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);
    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    Vector3 Position() const;
    // Teleports the body: no trigger is swept on the way.
    void SetPosition(Vector3 position);
    // Moves the body there during the next physics step, sweeping triggers on the way.
    void MovePosition(Vector3 position);

    // Ignored by kinematic and inactive bodies.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Also turns the body by the torque of a force applied at a world point.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // A push from explosionPosition toward the nearest point of the body's collider bounds,
    // falling off linearly to zero at explosionRadius (a radius of 0 pushes fully at any
    // distance). For the direction only, the explosion is taken upwardsModifier units lower,
    // which lifts the bodies it pushes.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The world box around the body's active colliders; a point at the body without any.
    engine::Bounds ColliderBounds() const;
    // The simulation state, made on first use.
    detail::BodyProxy& Proxy() const;
    bool AcceptsForces() const { return !isKinematic_ && IsActiveAndEnabled(); }

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    mutable PhysicsWorld* physics_ = nullptr;
    mutable detail::BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
