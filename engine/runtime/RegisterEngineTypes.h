#pragma once

namespace engine {

class TypeRegistry;

// Describes the engine's own components and assets to the registry; the app and tests call it
// once per world, before the game registers its types.
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
