/*
 * Resolves a slash-separated path of names to a scene object by a depth-first search. FindObject
 * matches the first name against the world's roots, and FindBelow then spends one name per level
 * until the path is empty. A same-named object whose subtree lacks the rest is passed over for the
 * next match.
 */
#include "frontend/input/ObjectPath.h"

#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace frontend {
namespace {

engine::GameObject* FindBelow(engine::GameObject& object, std::string_view path,
                              bool includeInactive) {
    // Tested before the empty path, so the final object must be active too unless inactive ones
    // are asked for.
    if (!includeInactive && !object.ActiveInHierarchy()) {
        return nullptr;
    }
    if (path.empty()) {
        return &object;
    }
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (engine::Transform* child : object.GetTransform()->Children()) {
        if (child->GetGameObject()->Name() != head) {
            continue;
        }
        if (engine::GameObject* found = FindBelow(*child->GetGameObject(), rest, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

engine::GameObject* FindObject(const engine::World& world, std::string_view path,
                               bool includeInactive) {
    const std::size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (engine::GameObject* object : world.RootObjects()) {
        if (object->Name() != root) {
            continue;
        }
        if (engine::GameObject* found = FindBelow(*object, rest, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace frontend
