#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around the collider's centre; the largest axis of the object's scale scales it.
class SphereCollider final : public Collider {
  public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

  protected:
    ColliderShape ScaledShape(Vector3 scale) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
