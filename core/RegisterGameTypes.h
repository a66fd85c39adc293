#pragma once

namespace engine {
class TypeRegistry;
}

// Describes the game's components, config assets, structs and enums to the world's registry,
// after the engine's own types, so content can name them.
void RegisterGameTypes(engine::TypeRegistry& registry);
