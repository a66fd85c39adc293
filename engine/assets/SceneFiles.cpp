#include "engine/assets/SceneFiles.h"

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
        const ObjectTree tree =
            AssetReader(world.Service<TypeRegistry>(), world.Service<ResourceCache>())
                .ReadScene(file);
        ObjectTreeBuilder::Build(tree, nullptr, std::nullopt);
        return true;
    } catch (const AssetError& error) {
        Log::Error(std::string("Cannot load scene '") + name + "': " + error.what());
        return false;
    }
}

}  // namespace engine
