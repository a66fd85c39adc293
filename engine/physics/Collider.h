#pragma once

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

namespace detail {
struct ColliderProxy;
}

// A shape that takes part in the physics of its world while it is enabled and its object is
// active. A trigger collider reports overlaps (OnTriggerEnter / OnTriggerExit on both objects)
// instead of blocking; trigger events need a Rigidbody on at least one side of the pair. The
// collider's pose follows its transform; the transform's scale scales the shape.
class Collider : public Component {
  public:
    // Offset of the shape from the object's origin, in the object's local space.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) {
        center_ = center;
        ShapeChanged();
    }
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    // The active Rigidbody on this object or its nearest ancestor that has one, or null.
    Rigidbody* AttachedRigidbody() const;

    // The world axis-aligned box around the collider at its transform's current pose.
    engine::Bounds Bounds() const;
    // The shape in world units and where it stands.
    ColliderShape WorldShape() const;
    Vector3 WorldCenter() const;

  protected:
    Collider() = default;

    // Every setter of the shape or its centre calls it, so the simulation re-reads the shape of
    // a collider only after a change.
    void ShapeChanged() { ++shapeVersion_; }

    // The shape under the given (absolute) scale of the transform. The simulation's proxy
    // calls it with the scale it composed along with the pose.
    virtual ColliderShape ScaledShape(Vector3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct detail::ColliderProxy;

    Vector3 center_;
    std::uint64_t shapeVersion_ = 0;
    bool isTrigger_ = false;
    PhysicsWorld* physics_ = nullptr;
    detail::ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
