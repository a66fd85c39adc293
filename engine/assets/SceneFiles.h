#pragma once

#include <string>

namespace engine {

class World;

// Scenes authored as AssetFolders::Scenes()/<Name>.json: {"objects": [...]}, the root objects
// in the template object format.
class SceneFiles {
  public:
    SceneFiles() = delete;

    // Makes the world load its scenes from scene files, so SceneManager::LoadScene works.
    static void Install(World& world);
    // Reads the scene (once per world, like any resource) and builds its objects into the
    // current world; on a broken or missing file it builds nothing and logs the error naming
    // the file and the JSON path.
    static bool Load(const std::string& name);
};

}  // namespace engine
