#pragma once

namespace engine {

class TypeRegistry;

// Describes the Animator and the animator controller asset, with its parts, to the registry.
void DescribeAnimationTypes(TypeRegistry& registry);

}  // namespace engine
