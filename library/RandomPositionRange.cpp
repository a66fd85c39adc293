/*
 * Picks a random position around the object, sized by its world scale. The box follows the
 * object's right and forward axes, while the disc lies flat in the world's x and z.
 */
#include "library/RandomPositionRange.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

namespace VarnLibrary {

void RandomPositionRange::Describe(engine::TypeDescription<RandomPositionRange>& type) {
    type.Field("useBox", &RandomPositionRange::useBox);
}

float RandomPositionRange::Radius() const {
    const engine::Vector3 scale = GetTransform()->LossyScale();
    // The largest axis counts, y included: a scale of (2, 5, 3) gives a radius of 5.
    return std::max({scale.x, scale.y, scale.z});
}

engine::Vector3 RandomPositionRange::GetPosition() const {
    const engine::Transform* transform = GetTransform();
    if (useBox) {
        const engine::Vector3 scale = transform->LossyScale();
        // Scale acts as a half extent: a scale.x of 3 draws from -3 to 3.
        const float across = engine::Random::Range(-scale.x, scale.x);
        const float along = engine::Random::Range(-scale.z, scale.z);
        return transform->Position() + transform->Right() * across + transform->Forward() * along;
    }
    // A point of the unit ball pressed flat: a disc whose centre is the likeliest.
    const engine::Vector3 inBall = engine::Random::InsideUnitSphere();
    return transform->Position() + engine::Vector3(inBall.x, 0.0f, inBall.z) * Radius();
}

}  // namespace VarnLibrary
