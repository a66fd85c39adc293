#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SkinnedMeshRenderer;
template <class T>
class TypeDescription;
}  // namespace engine

namespace VarnLibrary {

// Puts a skin onto another model's skeleton: on its first frame, the first skinned mesh
// renderer at or below its object takes the bones of baseSkinRenderer's skeleton that have the
// same names, so the skin moves with that model. Its own animator is switched off.
class SkinBonesAssignment : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<SkinBonesAssignment>& type);

    // A bone the skeleton lacks keeps its own transform and is logged.
    void Execute();

    engine::Handle<engine::SkinnedMeshRenderer> baseSkinRenderer;

  protected:
    void Start() override;
};

}  // namespace VarnLibrary
