#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
template <class T>
class TypeDescription;
}  // namespace engine

namespace VarnLibrary {

// Gives its object's mesh filter a random mesh of the list on its first frame and, with
// useRandomRot, turns the object by a random entry of randomRotations, so copies of one prop
// look different.
class MeshSwitcher : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<MeshSwitcher>& type);

    bool useRandomRot = false;
    std::vector<std::shared_ptr<const engine::Mesh>> meshes;
    // Euler degrees, applied in the object's own frame.
    std::vector<engine::Vector3> randomRotations;

  protected:
    void Start() override;
};

}  // namespace VarnLibrary
