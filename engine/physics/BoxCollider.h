#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size (in the object's local units) around the collider's centre.
class BoxCollider final : public Collider {
  public:
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) {
        size_ = size;
        ShapeChanged();
    }

  protected:
    ColliderShape ScaledShape(Vector3 scale) const override;

  private:
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
