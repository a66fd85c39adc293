#pragma once

namespace engine {

class TypeRegistry;

// Describes the render components and the Material asset to the registry.
void DescribeRenderTypes(TypeRegistry& registry);

}  // namespace engine
