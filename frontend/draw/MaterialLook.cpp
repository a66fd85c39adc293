/*
 * Gathers what the renderer shades with from a material into a plain struct, whose defaults stand
 * in for what is absent.
 */
#include "frontend/draw/MaterialLook.h"

#include "engine/math/GlmConversions.h"
#include "engine/render/Material.h"

namespace frontend {
namespace {

constexpr std::string_view kEmissionProperty = "_EmissionColor";
constexpr std::string_view kGlossinessProperty = "_Glossiness";

}  // namespace

MaterialLook LookOf(const engine::Material* material) {
    MaterialLook look;
    // The early return leaves the remaining fields at their defaults: no texture, black emission,
    // opaque.
    if (!material) {
        look.color = {0.8f, 0.8f, 0.8f, 1.0f};
        return look;
    }
    look.color = material->Color();
    look.texture = material->GetTexture(engine::Material::kMainTextureProperty);
    look.textureOffset =
        engine::ToGlm(material->GetTextureOffset(engine::Material::kMainTextureProperty));
    look.textureScale =
        engine::ToGlm(material->GetTextureScale(engine::Material::kMainTextureProperty));
    look.emission = material->GetColor(kEmissionProperty);
    // Asking first keeps the default of 0.5 for materials without the property.
    if (material->HasProperty(kGlossinessProperty)) {
        look.glossiness = material->GetFloat(kGlossinessProperty);
    }
    // Only the colour's alpha counts; transparent texels in the texture do not change the drawing
    // order.
    look.transparent = look.color.a < 1.0f;
    return look;
}

}  // namespace frontend
