#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around the collider's centre along one of the object's local axes. The height runs
// end to end; a height below twice the radius gives a sphere.
class CapsuleCollider final : public Collider {
  public:
    static constexpr int kXAxis = 0;
    static constexpr int kYAxis = 1;
    static constexpr int kZAxis = 2;

    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }
    float Height() const { return height_; }
    void SetHeight(float height) {
        height_ = height;
        ShapeChanged();
    }
    // The local axis the capsule runs along: 0 x, 1 y, 2 z (others are clamped).
    int Direction() const { return direction_; }
    void SetDirection(int direction);

  protected:
    ColliderShape ScaledShape(Vector3 scale) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = kYAxis;
};

}  // namespace engine
