#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace VarnLibrary {

// Queries on axis-aligned boxes.
class BoundsExt {
  public:
    BoundsExt() = delete;

    // A uniformly drawn point of the box (engine generator, x then y then z).
    static engine::Vector3 GetRandomPointInside(const engine::Bounds& b);

    // The box around the renderers of go and its active descendants. layerMask lists the
    // layers to leave out (-1: none); renderers on objects that have a component of one of the
    // IgnoreWithComponents types are left out too. Without any renderer it is an empty box at
    // the world origin.
    template <class... IgnoreWithComponents>
    static engine::Bounds GetBounds(const engine::GameObject* go, int layerMask = -1) {
        std::optional<engine::Bounds> enclosing;
        for (const engine::Renderer* renderer : go->GetComponentsInChildren<engine::Renderer>()) {
            const engine::GameObject* owner = renderer->GetGameObject();
            if (layerMask != -1 && (layerMask & (1 << renderer->Layer())) != 0) {
                continue;
            }
            if ((owner->GetComponent<IgnoreWithComponents>() || ...)) {
                continue;
            }
            if (enclosing) {
                enclosing->Encapsulate(renderer->Bounds());
            } else {
                enclosing = renderer->Bounds();
            }
        }
        return enclosing.value_or(engine::Bounds());
    }

    template <class... IgnoreWithComponents>
    static engine::Bounds GetBounds(const engine::Transform* trans, int layerMask = -1) {
        return GetBounds<IgnoreWithComponents...>(trans->GetGameObject(), layerMask);
    }
};

}  // namespace VarnLibrary
