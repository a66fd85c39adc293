#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Material;
template <class T>
class TypeDescription;
}  // namespace engine

// Recolours a stage's background when it is enabled: the buildings' renderers take one
// material and the backdrop quads' renderers another, so one set of background models serves
// every stage of a family.
class StageBG : public engine::Component {
  public:
    using ObjectList = std::vector<engine::Handle<engine::GameObject>>;

    static void Describe(engine::TypeDescription<StageBG>& type);

  protected:
    void OnEnable() override;

  private:
    ObjectList bgBuildings;
    std::shared_ptr<engine::Material> buildingsColor;
    ObjectList bgQuads;
    std::shared_ptr<engine::Material> quadsMaterials;
};
