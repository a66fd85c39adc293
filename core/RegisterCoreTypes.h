#pragma once

namespace engine {
class TypeRegistry;
}

// Describes the game core's components, config assets, structs and enums to the registry, so
// content can name them.
void RegisterCoreTypes(engine::TypeRegistry& registry);
