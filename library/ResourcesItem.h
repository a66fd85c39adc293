#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "library/DynamicResourcesItem.h"
#include "library/TypeName.h"

namespace VarnLibrary {

// A resource item of asset type T: loads the asset on first use and keeps it. The asset
// belongs to the resources folder; the item only holds a reference, which reads empty once the
// asset is unloaded. Copies of an item share what it has loaded.
template <class T>
class ResourcesItem : public DynamicResourcesItem {
    static_assert(std::is_base_of_v<engine::Asset, T>, "resource items hold Asset types");

  public:
    ResourcesItem() { type = TypeName<T>(); }

    // The cached asset, loading it by name when there is none; empty without a path or when
    // the asset cannot be loaded (the resources folder logs why).
    std::shared_ptr<T> Load() {
        std::shared_ptr<T>& obj = Cache().obj;
        if (!IsLive(obj)) {
            if (path.empty()) {
                return nullptr;
            }
            obj = engine::Resources::Load<T>(LoadName());
        }
        return IsLive(obj) ? obj : nullptr;
    }

    // Calls onLoad at once with the cached asset, else loads it asynchronously and calls onLoad
    // with the result (empty if it could not be loaded). Without a path nothing happens.
    void LoadAsync(std::function<void(std::shared_ptr<T>)> onLoad) {
        if (const std::shared_ptr<T>& obj = Cache().obj; IsLive(obj)) {
            if (onLoad) {
                onLoad(obj);
            }
            return;
        }
        if (path.empty()) {
            return;
        }
        // The item may be gone when the load completes; the caller still hears of it.
        std::weak_ptr<State> state = state_;
        engine::Resources::LoadAsync<T>(
            LoadName(), [state, onLoad = std::move(onLoad)](std::shared_ptr<T> loaded) {
                if (const std::shared_ptr<State> alive = state.lock()) {
                    alive->obj = loaded;
                }
                if (onLoad) {
                    onLoad(std::move(loaded));
                }
            });
    }

    // Unloads the cached asset; whether the item now reads empty.
    bool Unload() {
        const std::shared_ptr<T>& obj = Cache().obj;
        if (IsLive(obj)) {
            engine::Resources::UnloadAsset(obj.get());
        }
        return !IsLive(obj);
    }

    // The cached asset without loading; empty if none is loaded.
    operator std::shared_ptr<T>() const {
        return state_ && IsLive(state_->obj) ? state_->obj : nullptr;
    }

  private:
    struct State {
        std::shared_ptr<T> obj;
    };

    static bool IsLive(const std::shared_ptr<T>& asset) { return asset && asset->IsAlive(); }

    // A moved-from item starts a cache of its own.
    State& Cache() {
        if (!state_) {
            state_ = std::make_shared<State>();
        }
        return *state_;
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace VarnLibrary
