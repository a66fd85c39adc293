/*
 * Builds and updates the Bullet body behind a rigid body. Solid parts become children of one
 * compound shape, and each real change of parts leads to new mass properties, since inertia
 * depends on both shape and mass. Forces in the four modes are reduced to Bullet's force and
 * impulse calls.
 */
#include "engine/physics/bullet/BodyProxy.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

// Parts whose local pose moved less than this are the same part (float noise of a moving body).
constexpr float kPartTolerance = 1e-4f;

// Shapes are compared by pointer, so a rebuilt shape of equal size counts as changed. The absolute
// dot product is used because q and -q are the same rotation.
bool SamePart(const BodyPart& a, const BodyPart& b) {
    return a.shape == b.shape &&
           (a.local.position - b.local.position).SqrMagnitude() <=
               kPartTolerance * kPartTolerance &&
           std::fabs(Quaternion::Dot(a.local.rotation, b.local.rotation)) >= 1.0f - kPartTolerance;
}

// Inertia of a body without solid parts: a solid ball of radius 0.5.
btVector3 DefaultInertia(float mass) {
    // Two fifths of mass times radius squared: mass 1 gives 0.1.
    const float moment = 0.4f * mass * 0.25f;
    return {moment, moment, moment};
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& rigidbody)
    : rigidbody(&rigidbody),
      compound(false),
      body(rigidbody.Mass(), nullptr, &compound, DefaultInertia(rigidbody.Mass())) {
    // Gravity and drag are applied by the physics world with the engine's own formulas.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
    body.setDamping(0, 0);
    // The body never falls asleep, so a resting one still reacts to later changes.
    body.setActivationState(DISABLE_DEACTIVATION);
}

bool BodyProxy::SetParts(std::vector<BodyPart> newParts) {
    const bool same = newParts.size() == parts.size() &&
                      std::equal(parts.begin(), parts.end(), newParts.begin(), SamePart);
    if (same) {
        return false;
    }
    // The compound holds raw pointers, so its children go before parts is reassigned, which may
    // free the old shapes.
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
    parts = std::move(newParts);
    for (const BodyPart& part : parts) {
        compound.addChildShape(ToBullet(part.local), part.shape.get());
    }
    UpdateMass(rigidbody->Mass());
    return true;
}

void BodyProxy::UpdateMass(float mass) {
    btVector3 inertia = DefaultInertia(mass);
    if (compound.getNumChildShapes() > 0) {
        compound.calculateLocalInertia(mass, inertia);
    }
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
}

void BodyProxy::ApplyForce(Vector3 force, Vector3 relativePosition, ForceMode mode) {
    // Bullet divides by mass, so the two mass-independent modes multiply by it first: acceleration
    // 3 at mass 2 is applied as force 6.
    const float mass = rigidbody->Mass();
    const btVector3 arm = ToBullet(relativePosition);
    switch (mode) {
        case ForceMode::Force:
            body.applyForce(ToBullet(force), arm);
            break;
        case ForceMode::Acceleration:
            body.applyForce(ToBullet(force * mass), arm);
            break;
        case ForceMode::Impulse:
            body.applyImpulse(ToBullet(force), arm);
            break;
        case ForceMode::VelocityChange:
            body.applyImpulse(ToBullet(force * mass), arm);
            break;
    }
}

}  // namespace engine::detail
