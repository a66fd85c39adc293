#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/assets/Asset.h"
#include "engine/assets/LoadResult.h"

namespace engine {

// The resources folder of the current world: assets by resource name, the path below
// AssetFolders::Resources() without extension ("Configs/LevelSelection"). A .txt file loads as a
// TextAsset, a .json file as a Template or a config asset. Loads are cached per world: loading a
// name again returns the same object until it is unloaded.
class Resources {
  public:
    Resources() = delete;

    // The asset, or null after logging why it could not be loaded.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        return TryLoad<T>(name).asset;
    }
    // The asset, or the error (also logged) naming the file and the JSON path.
    template <class T>
    static LoadResult<T> TryLoad(const std::string& name) {
        static_assert(std::is_base_of_v<Asset, T>, "Resources load Asset types");
        LoadResult<Asset> loaded = TryLoadAsset(name, typeid(T), IsAssetOf<T>);
        return {std::dynamic_pointer_cast<T>(std::move(loaded.asset)), std::move(loaded.error)};
    }
    // Loads at the start of the next frame's stream step and then calls onLoaded with the asset
    // (null if it could not be loaded).
    template <class T>
    static void LoadAsync(const std::string& name,
                          std::function<void(std::shared_ptr<T>)> onLoaded) {
        LoadLater([name, onLoaded = std::move(onLoaded)] {
            std::shared_ptr<T> asset = Load<T>(name);
            if (onLoaded) {
                onLoaded(std::move(asset));
            }
        });
    }

    // Drops the asset from the cache; holders then see it dead through IsAlive.
    static void UnloadAsset(Asset* asset);
    // Unloads every cached asset that nothing else holds.
    static void UnloadUnusedAssets();

  private:
    static LoadResult<Asset> TryLoadAsset(const std::string& name, std::type_index wanted,
                                          bool (*accepts)(const Asset&));
    static void LoadLater(std::function<void()> load);
};

}  // namespace engine
