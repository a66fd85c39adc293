/*
 * Ties a collider to its object's transform and to the physics world. Shape queries read the
 * transform on each call, and subclasses supply the geometry through ScaledShape. Registration
 * lasts from OnEnable to OnDisable.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/loop/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace engine {

Rigidbody* Collider::AttachedRigidbody() const {
    // Starts at the collider's own object, so the nearest active body wins; inactive ones are
    // passed over and the climb continues.
    for (GameObject* object = GetGameObject(); object; object = object->ParentObject()) {
        if (auto* body = object->GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

engine::Bounds Collider::Bounds() const {
    engine::Bounds bounds;
    bounds.center = WorldCenter();
    bounds.extents = WorldShape().RotatedExtents(GetTransform()->Rotation());
    return bounds;
}

ColliderShape Collider::WorldShape() const {
    const Vector3 scale = GetTransform()->LossyScale();
    // Mirrored objects have negative scale; taking absolute values here lets ScaledShape overrides
    // assume none.
    return ScaledShape({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

Vector3 Collider::WorldCenter() const {
    // Most colliders sit on their object's origin; skip the rotation for them.
    const Transform* transform = GetTransform();
    return center_ == Vector3::Zero() ? transform->Position() : transform->TransformPoint(center_);
}

void Collider::OnEnable() {
    physics_ = &GetGameObject()->GetWorld().Service<PhysicsWorld>();
    // The proxy is the handle OnDisable needs to unregister, so the two calls must stay paired.
    proxy_ = physics_->AddCollider(*this);
}

void Collider::OnDisable() {
    physics_->RemoveCollider(proxy_);
    proxy_ = nullptr;
}

}  // namespace engine
