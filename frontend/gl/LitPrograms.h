#pragma once

#include <map>
#include <memory>

#include "frontend/gl/ShaderProgram.h"

namespace frontend {

// The lit shader's variants, each built for the fog mode, the lights in use and textured or
// plain colour, compiled when first asked for: a software renderer pays for every instruction
// on every vertex and pixel, so nothing is left for it to skip at run time.
class LitPrograms {
  public:
    struct Variant {
        // 0 without fog, else the engine::FogMode.
        int fogMode = 0;
        int directionalLights = 0;
        int pointLights = 0;
        bool textured = false;

        auto operator<=>(const Variant&) const = default;
    };

    // Builds a variant of every fog mode with each kind of light and a texture, so that a
    // shader that does not build stops the renderer at its start. Throws std::runtime_error
    // then.
    LitPrograms();

    // Throws std::runtime_error when the variant does not build.
    ShaderProgram& For(const Variant& variant);

  private:
    std::map<Variant, std::unique_ptr<ShaderProgram>> programs_;
};

}  // namespace frontend
