/*
 * Forwards static resource calls to the cache of the world current on the calling thread. Loading
 * without a world yields an error result, and unloading without one does nothing.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/ResourceCache.h"
#include "engine/log/Log.h"
#include "engine/loop/StreamScheduler.h"
#include "engine/loop/World.h"

namespace engine {

LoadResult<Asset> Resources::TryLoadAsset(const std::string& name, std::type_index wanted,
                                          bool (*accepts)(const Asset&)) {
    World* world = World::TryCurrent();
    LoadResult<Asset> result =
        world ? world->Service<ResourceCache>().Load(name, wanted, accepts)
              : LoadResult<Asset>{nullptr, "cannot load '" + name + "': no world on this thread"};
    // The cache only returns its errors, so a failed request is logged here, once, with the
    // missing-world case included.
    if (!result) {
        Log::Error(result.error);
    }
    return result;
}

void Resources::LoadLater(std::function<void()> load) {
    World& world = World::Current();
    // Posted during frame 10, the load runs in frame 11, never within the calling frame.
    world.Streams().PostAtFrame(world.GetClock().frameCount + 1, std::move(load));
}

void Resources::UnloadAsset(Asset* asset) {
    if (World* world = World::TryCurrent()) {
        world->Service<ResourceCache>().Unload(asset);
    }
}

void Resources::UnloadUnusedAssets() {
    if (World* world = World::TryCurrent()) {
        world->Service<ResourceCache>().UnloadUnused();
    }
}

}  // namespace engine
