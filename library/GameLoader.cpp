#include "library/GameLoader.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Objects.h"

namespace VarnLibrary {

void GameLoader::Describe(engine::TypeDescription<GameLoader>& type) {
    type.Field("sceneName", &GameLoader::sceneName).Field("waitTime", &GameLoader::waitTime);
}

engine::Routine GameLoader::LoadScene() {
    // Scenes load whole at the start of a frame, so holding the load back until the wait is
    // over shows the new scene at the same moment a background load would.
    co_await engine::WaitSeconds{waitTime};
    engine::SceneManager::LoadScene(sceneName);
    onLoaded.Invoke();
}

}  // namespace VarnLibrary
