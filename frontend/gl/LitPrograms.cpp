/*
 * Builds shader programs on demand by putting a block of defines before shared source text, and
 * keeps one program per variant.
 */
#include "frontend/gl/LitPrograms.h"

#include <string>

#include <fmt/format.h>

#include "frontend/gl/Shaders.h"

namespace frontend {

LitPrograms::LitPrograms() {
    for (int fogMode = 0; fogMode <= 3; ++fogMode) {
        For({fogMode, 1, 1, true});
    }
}

ShaderProgram& LitPrograms::For(const Variant& variant) {
    std::unique_ptr<ShaderProgram>& program = programs_[variant];
    // A failed build throws before the slot is filled, so the next request tries again.
    if (!program) {
        // The version directive has to open a GLSL source, so it leads the defines and the shared
        // text must not carry its own. Fog mode 2 with one directional light and no texture yields
        // FOG_MODE 2, DIRECTIONAL_LIGHTS 1, POINT_LIGHTS 0, TEXTURED 0.
        const std::string defines = fmt::format(
            "#version 330 core\n#define FOG_MODE {}\n#define DIRECTIONAL_LIGHTS {}\n"
            "#define POINT_LIGHTS {}\n#define TEXTURED {}\n",
            variant.fogMode, variant.directionalLights, variant.pointLights,
            variant.textured ? 1 : 0);
        const std::string vertex = defines + shaders::kLitVertex;
        const std::string fragment = defines + shaders::kLitFragment;
        program = std::make_unique<ShaderProgram>("lit", vertex.c_str(), fragment.c_str());
    }
    return *program;
}

}  // namespace frontend
