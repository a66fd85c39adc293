/*
 * Forwards each static physics call to the PhysicsWorld service of the current world, holding no
 * state itself.
 */
#include "engine/physics/Physics.h"

#include "engine/loop/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Looked up on every call, so gravity and rays belong to whichever world is current then.
PhysicsWorld& Current() {
    return World::Current().Service<PhysicsWorld>();
}

}  // namespace

Vector3 Physics::Gravity() {
    return Current().Gravity();
}

void Physics::SetGravity(Vector3 gravity) {
    Current().SetGravity(gravity);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Current().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

}  // namespace engine
