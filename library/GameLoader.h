#pragma once

#include <string>

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// A splash step: on its first frame it waits waitTime seconds, then has sceneName replace the
// current scene (at the start of the next frame) and raises onLoaded.
class GameLoader : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<GameLoader>& type);

    engine::UIEvent<>& OnLoaded() { return onLoaded; }

    std::string sceneName = "Game";
    float waitTime = 3.0f;

  protected:
    void Start() override { StartRoutine(LoadScene()); }

  private:
    engine::Routine LoadScene();

    engine::UIEvent<> onLoaded;
};

}  // namespace VarnLibrary
