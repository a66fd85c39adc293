#pragma once

namespace engine {
class TypeRegistry;
}

// Describes the catalogues', upgrades' and leaderboard's types to the registry, so content can
// name them.
void RegisterProgressionTypes(engine::TypeRegistry& registry);
