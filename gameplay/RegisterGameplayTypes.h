#pragma once

namespace engine {
class TypeRegistry;
}

// Describes the skating levels' components and assets to the registry, and the fields of
// core's types that name them (the level selection's list, the start-up's activity pairs).
void RegisterGameplayTypes(engine::TypeRegistry& registry);
