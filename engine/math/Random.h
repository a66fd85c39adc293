#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The engine's generator: draws from the current world's sequence (RandomState), seeded from
// the system when the world starts; InitState makes it reproducible (the same on every
// platform).
class Random {
  public:
    Random() = delete;

    static void InitState(std::uint32_t seed);

    // In [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // In [min, max], both ends included.
    static float Range(float min, float max);
    // In [0, 1], both ends included.
    static float Value();
    // Uniform in the unit disc / ball; uniform on the unit sphere.
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    // Uniformly distributed rotation.
    static Quaternion Rotation();
};

}  // namespace engine
