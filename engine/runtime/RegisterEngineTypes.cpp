/*
 * Passes one shared registry to the physics, render, UI and animation describers, in that fixed
 * order, and keeps no state of its own.
 */
#include "engine/runtime/RegisterEngineTypes.h"

#include "engine/animation/DescribeAnimationTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/physics/DescribePhysicsTypes.h"
#include "engine/render/DescribeRenderTypes.h"
#include "engine/ui/DescribeUITypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    DescribePhysicsTypes(registry);
    DescribeRenderTypes(registry);
    DescribeUITypes(registry);
    DescribeAnimationTypes(registry);
}

}  // namespace engine
