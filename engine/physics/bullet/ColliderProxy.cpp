#include "engine/physics/bullet/ColliderProxy.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace engine::detail {
namespace {

// Degenerate sizes would break the narrow phase; keep every dimension above this.
constexpr float kMinimumSize = 1e-4f;
// Bullet keeps a rounding margin inside boxes; thin boxes get a proportionally thin one.
constexpr float kBoxMargin = 0.04f;

std::shared_ptr<btConvexShape> BuildCapsule(float radius, float height, int direction) {
    const float cylinder = std::max(height - 2.0f * radius, 0.0f);
    switch (direction) {
        case 0:
            return std::make_shared<btCapsuleShapeX>(radius, cylinder);
        case 2:
            return std::make_shared<btCapsuleShapeZ>(radius, cylinder);
        default:
            return std::make_shared<btCapsuleShape>(radius, cylinder);
    }
}

}  // namespace

std::shared_ptr<btConvexShape> BuildShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            const Vector3 half = Vector3::Max(shape.halfExtents, Vector3::One() * kMinimumSize);
            auto box = std::make_shared<btBoxShape>(ToBullet(half));
            box->setMargin(std::min(kBoxMargin, 0.2f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_shared<btSphereShape>(std::max(shape.radius, kMinimumSize));
        case ColliderShape::Kind::Capsule:
            return BuildCapsule(std::max(shape.radius, kMinimumSize), shape.height,
                                shape.direction);
    }
    return nullptr;
}

ColliderProxy::ColliderProxy(Collider& collider, std::uint64_t serial)
    : collider(&collider), serial(serial) {
    object.setUserPointer(this);
    // The world updates the boxes of active objects every step; proxies update their own.
    object.forceActivationState(ISLAND_SLEEPING);
}

bool ColliderProxy::SyncFromCollider() {
    // Every enabled collider is read every step: one at rest (its transform's world and its
    // shape unchanged since the last read) is left as it is. Otherwise the world centre,
    // rotation and scale are composed in one walk up the hierarchy, with the transforms' own
    // formulas.
    const Transform* transform = collider->GetTransform();
    if (shape && transform->WorldVersion() == seenWorldVersion &&
        collider->shapeVersion_ == seenShapeVersion) {
        return false;
    }
    Vector3 center =
        transform->LocalRotation() * Vector3::Scale(transform->LocalScale(), collider->Center()) +
        transform->LocalPosition();
    Quaternion rotation = transform->LocalRotation();
    Vector3 scale = transform->LocalScale();
    for (const Transform* above = transform->Parent(); above; above = above->Parent()) {
        center = above->LocalRotation() * Vector3::Scale(above->LocalScale(), center) +
                 above->LocalPosition();
        rotation = above->LocalRotation() * rotation;
        scale = Vector3::Scale(above->LocalScale(), scale);
    }
    seenWorldVersion = transform->WorldVersion();
    seenShapeVersion = collider->shapeVersion_;
    const Pose current{center, rotation};
    const ColliderShape currentShape =
        collider->ScaledShape({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const bool shapeChanged = !shape || currentShape != shapeSource;
    if (!shapeChanged && current == pose) {
        return false;
    }
    if (shapeChanged) {
        shapeSource = currentShape;
        shape = BuildShape(currentShape);
        object.setCollisionShape(shape.get());
        changed = true;
    }
    pose = current;
    object.setWorldTransform(ToBullet(pose));
    return true;
}

}  // namespace engine::detail
