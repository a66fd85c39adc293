#pragma once

namespace engine {

// Whether a physics query reports trigger colliders.
enum class QueryTriggerInteraction {
    Ignore = 1,
    Collide = 2,
};

}  // namespace engine
