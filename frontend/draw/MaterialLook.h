#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"

namespace engine {
class Material;
}

namespace frontend {

// The material properties the renderer shades with.
struct MaterialLook {
    engine::Color color = engine::Color::White();
    // Resource name of the main texture; empty for none.
    std::string texture;
    glm::vec2 textureOffset{0.0f};
    glm::vec2 textureScale{1.0f};
    engine::Color emission = engine::Color::Black();
    float glossiness = 0.5f;
    // Drawn after the opaque objects, blended, far to near.
    bool transparent = false;
};

// What a renderer with this material looks like; a renderer without a material is drawn
// light grey, like the familiar engine's default material.
MaterialLook LookOf(const engine::Material* material);

}  // namespace frontend
