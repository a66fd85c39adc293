#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeDescription;
}

// The 3D stage of a menu's skater preview: the anchor the skater stands on and the camera that
// draws it into the render texture the view shows. It sits inside its view, so it comes and
// goes with the view, but the interface canvas moves and scales its children with the screen;
// the stage therefore keeps itself at a fixed place in the world, unrotated, at world scale 1,
// far from the level.
class PreviewStage : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<PreviewStage>& type);

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Pin();

    engine::Vector3 worldPosition;
};
