#include "engine/assets/SceneFiles.h"

#include <functional>
#include <map>
#include <memory>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetFolders.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/ObjectTreeBuilder.h"
#include "engine/assets/ResourceCache.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {
namespace {

// The scenes a world has read: a level reloads the same scene for every level, and reading it
// is most of a reload's cost. Like other resources, a scene is read once per world.
struct SceneCache {
    std::map<std::string, std::shared_ptr<const ObjectTree>, std::less<>> trees;
};

}  // namespace

void SceneFiles::Install(World& world) {
    world.SetSceneLoader(&SceneFiles::Load);
}

bool SceneFiles::Load(const std::string& name) {
    World& world = World::Current();
    const std::filesystem::path file = AssetFolders::Scenes() / (name + ".json");
    try {
        if (name.empty() || name.find_first_of("/\\") != std::string::npos) {
            throw AssetError("'" + name + "' is not a scene name");
        }
        std::shared_ptr<const ObjectTree>& tree = world.Service<SceneCache>().trees[name];
        if (!tree) {
            tree = std::make_shared<const ObjectTree>(
                AssetReader(world.Service<TypeRegistry>(), world.Service<ResourceCache>())
                    .ReadScene(file));
        }
        // Held for the build: building may load another scene into the cache.
        const std::shared_ptr<const ObjectTree> built = tree;
        ObjectTreeBuilder::Build(*built, nullptr, std::nullopt);
        return true;
    } catch (const AssetError& error) {
        Log::Error(std::string("Cannot load scene '") + name + "': " + error.what());
        return false;
    }
}

}  // namespace engine
