/*
 * Swings a value along a punch vector and back to where it began. Apply adds the punch, scaled by
 * Displacement, to start_, so Capture has to run first.
 */
#include "engine/tween/PunchDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

PunchDriver::PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                         Vector3 punch, int vibrato, float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(Mathf::Clamp01(elasticity)) {}

void PunchDriver::Apply(float progress, int /*increments*/) {
    const float t = Mathf::Clamp01(progress);
    setter_(t >= 1.0f ? start_ : start_ + punch_ * Displacement(t));
}

float PunchDriver::Displacement(float t) const {
    const float wave = std::sin(2.0f * Mathf::PI() * static_cast<float>(vibrato_) * t);
    // Full strength up to the first peak, then a linear decay to nothing at the end.
    const float firstPeak = 0.25f / static_cast<float>(vibrato_);
    // With vibrato 2 and elasticity 0.5, the first trough at t = 0.375 has envelope 0.625 / 0.875
    // = 0.71 and gives about -0.36.
    const float envelope = t <= firstPeak ? 1.0f : (1.0f - t) / (1.0f - firstPeak);
    return envelope * (wave < 0.0f ? wave * elasticity_ : wave);
}

}  // namespace engine
