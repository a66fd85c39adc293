/*
 * Varies the look of an audience renderer in two ways: Start tints a copy of its material, while
 * SelectRandomMaterial, a separate call, swaps in one from a list. Both replace the renderer's
 * shared material, so a tint made after a swap starts from the swapped material.
 */
#include "gameplay/dressing/RinkRandomAudience.h"

#include "engine/assets/TypeDescription.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void RinkRandomAudience::Describe(engine::TypeDescription<RinkRandomAudience>& type) {
    type.Field("meshRenderer", &RinkRandomAudience::meshRenderer)
        .Field("materialList", &RinkRandomAudience::materialList)
        .Field("fromColor", &RinkRandomAudience::fromColor)
        .Field("toColor", &RinkRandomAudience::toColor);
}

void RinkRandomAudience::Start() {
    SelectRandomColor();
}

void RinkRandomAudience::SelectRandomColor() {
    engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer) {
        return;
    }
    const std::shared_ptr<engine::Material>& shared = renderer->SharedMaterial();
    // The copy keeps the material's other properties; a renderer without a material gets a default
    // one to tint.
    auto tinted =
        shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
    // One random value drives the whole blend, so 0.25 gives a colour a quarter of the way from
    // fromColor to toColor.
    tinted->SetColor(engine::Color::Lerp(fromColor, toColor, engine::Random::Value()));
    renderer->SetSharedMaterial(std::move(tinted));
}

void RinkRandomAudience::SelectRandomMaterial() {
    engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer || materialList.empty()) {
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(materialList.size()));
    // Assigned without a copy, so renderers that draw the same entry share it.
    renderer->SetSharedMaterial(materialList[static_cast<std::size_t>(pick)]);
}
