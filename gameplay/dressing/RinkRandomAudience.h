#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Material;
class MeshRenderer;
template <class T>
class TypeDescription;
}  // namespace engine

// A block of the rink's audience in a colour of its own: on its first frame its renderer gets
// a copy of its material tinted somewhere between two colours, so the stands look crowded
// without touching the material other renderers share.
class RinkRandomAudience : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<RinkRandomAudience>& type);

    void SelectRandomColor();
    // The renderer's material becomes one of materialList at random.
    void SelectRandomMaterial();

  protected:
    void Start() override;

  private:
    engine::Handle<engine::MeshRenderer> meshRenderer;
    std::vector<std::shared_ptr<engine::Material>> materialList;
    engine::Color fromColor = engine::Color::White();
    engine::Color toColor = engine::Color::White();
};
