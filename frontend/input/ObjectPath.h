#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace frontend {

// The object at a path of names from a root object of the world ("Game/UI/Home/Start"), or
// null. The first match of each name wins; inactive objects are found only when asked for.
engine::GameObject* FindObject(const engine::World& world, std::string_view path,
                               bool includeInactive = false);

}  // namespace frontend
