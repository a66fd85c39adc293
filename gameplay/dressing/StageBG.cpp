/*
 * Assigns one material to each of two lists of background objects whenever the component is
 * enabled.
 */
#include "gameplay/dressing/StageBG.h"

#include "engine/assets/TypeDescription.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

// Reaches only renderers on the listed objects themselves, not on their children, and skips
// handles that resolve to null. The material is shared and not copied, so a later change to it
// shows on every painted renderer.
void Paint(const StageBG::ObjectList& objects, const std::shared_ptr<engine::Material>& material) {
    for (const auto& object : objects) {
        if (const engine::GameObject* painted = object.Get()) {
            for (engine::MeshRenderer* renderer : painted->GetComponents<engine::MeshRenderer>()) {
                renderer->SetSharedMaterial(material);
            }
        }
    }
}

}  // namespace

void StageBG::Describe(engine::TypeDescription<StageBG>& type) {
    type.Field("bgBuildings", &StageBG::bgBuildings)
        .Field("buildingsColor", &StageBG::buildingsColor)
        .Field("bgQuads", &StageBG::bgQuads)
        .Field("quadsMaterials", &StageBG::quadsMaterials);
}

void StageBG::OnEnable() {
    Paint(bgBuildings, buildingsColor);
    Paint(bgQuads, quadsMaterials);
}
