#include "library/TransformExt.h"

#include <ranges>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Objects.h"

namespace VarnLibrary {

namespace {

// The children as handles, so that destroying one (whose hooks may destroy others) never
// leaves a dangling entry to visit.
std::vector<engine::Handle<engine::GameObject>> ChildHandles(const engine::Transform* trans) {
    std::vector<engine::Handle<engine::GameObject>> children;
    children.reserve(trans->Children().size());
    for (engine::Transform* child : trans->Children()) {
        children.emplace_back(child->GetGameObject());
    }
    return children;
}

}  // namespace

void TransformExt::DestroyAllChildren(const engine::Transform* trans) {
    for (const auto& child : ChildHandles(trans) | std::views::reverse) {
        engine::Destroy(child.Get());
    }
}

void TransformExt::DestroyImmediateAllChildren(const engine::Transform* trans) {
    for (const auto& child : ChildHandles(trans) | std::views::reverse) {
        engine::DestroyImmediate(child.Get());
    }
}

}  // namespace VarnLibrary
