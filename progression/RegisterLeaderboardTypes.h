#pragma once

namespace engine {
class TypeRegistry;
}

// Describes the leaderboard's components to the registry, so the screens can author them.
void RegisterLeaderboardTypes(engine::TypeRegistry& registry);
