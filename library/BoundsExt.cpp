/*
 * Draws a point in a box by adding a random offset to its centre.
 */
#include "library/BoundsExt.h"

#include "engine/math/Random.h"

namespace VarnLibrary {

engine::Vector3 BoundsExt::GetRandomPointInside(const engine::Bounds& b) {
    const engine::Vector3 e = b.extents;
    // Extents are half sizes, so 2 gives offsets from -2 to 2. Braces evaluate left to right,
    // which fixes the draw order.
    const engine::Vector3 offset{engine::Random::Range(-e.x, e.x), engine::Random::Range(-e.y, e.y),
                                 engine::Random::Range(-e.z, e.z)};
    return b.center + offset;
}

}  // namespace VarnLibrary
