#pragma once

#include "engine/scene/Component.h"

namespace engine {

// An object that moves on the navigation mesh; only its size is modelled so far.
class NavMeshAgent final : public Component {
  public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
