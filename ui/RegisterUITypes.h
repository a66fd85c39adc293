#pragma once

namespace engine {
class TypeRegistry;
}

// Describes the screen navigation components to the registry, so content can place them.
void RegisterUITypes(engine::TypeRegistry& registry);
