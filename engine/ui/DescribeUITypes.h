#pragma once

namespace engine {

class TypeRegistry;

// Describes the interface components to the registry.
void DescribeUITypes(TypeRegistry& registry);

}  // namespace engine
