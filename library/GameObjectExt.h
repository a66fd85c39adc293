#pragma once

#include <ranges>
#include <utility>

#include "engine/scene/GameObject.h"

namespace VarnLibrary {

// Helpers on scene objects.
class GameObjectExt {
  public:
    GameObjectExt() = delete;

    // A lazy view of each object's T, null where an object has none.
    template <class T, std::ranges::viewable_range GameObjects>
    static auto GetComponents(GameObjects&& gos) {
        return std::views::transform(std::forward<GameObjects>(gos),
                                     [](engine::GameObject* go) { return go->GetComponent<T>(); });
    }

    template <class T>
    static T* GetOrAddComponent(engine::GameObject* gameObject) {
        if (T* existing = gameObject->GetComponent<T>()) {
            return existing;
        }
        return gameObject->AddComponent<T>();
    }

    // The layer of go and of every descendant, inactive ones too.
    static void SetLayerRecursively(engine::GameObject* go, int layerNumber);
};

}  // namespace VarnLibrary
