#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeDescription;
}  // namespace engine

// Shows one of several models at random on its first frame, so copies of one prop differ.
class RandomMeshActivator : public engine::Component {
  public:
    struct MeshData {
        static void Describe(engine::TypeDescription<MeshData>& type);

        engine::Handle<engine::GameObject> mesh;
        // Kept for authoring; the pick does not consult it.
        bool enabled = false;
    };

    static void Describe(engine::TypeDescription<RandomMeshActivator>& type);

    // Called with the model shown; bound in code, as the engine has no authored callbacks.
    std::function<void(engine::GameObject*)>& OnRandomMeshActivation() {
        return onRandomMeshActivation;
    }

    void SelectRandomMesh();

  protected:
    void Start() override;

  private:
    std::vector<MeshData> meshData;
    std::function<void(engine::GameObject*)> onRandomMeshActivation;
};
