#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

// Displaces a vector by the punch and lets it spring back: vibrato oscillations whose swing
// decays to rest, exactly at the start value, at the end. The first swing reaches the full
// punch; elasticity (0 to 1) scales the swings past the start to the opposite side.
class PunchDriver final : public TweenDriver {
  public:
    PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                int vibrato, float elasticity);

    void Capture() override { start_ = getter_(); }
    void Apply(float progress, int increments) override;

  private:
    // The displacement, as a fraction of the punch, at time fraction t of the punch.
    float Displacement(float t) const;

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 punch_;
    int vibrato_;
    float elasticity_;
    Vector3 start_;
};

}  // namespace engine
