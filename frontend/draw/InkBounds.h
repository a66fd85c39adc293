#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

namespace frontend {

// Texels `low` through `high` of an image, inclusive, rows counted from the top.
struct TexelRect {
    glm::ivec2 low{0};
    glm::ivec2 high{0};

    glm::ivec2 Size() const { return high - low + 1; }
};

// The smallest rectangle holding every texel of an RGBA image (rows packed, top first) with
// some alpha, grown by a texel on each side where the image has one: filtering reads the
// neighbours of the texels drawn, so the ink's edges blend out as they do in the whole image.
// None for an image transparent throughout.
std::optional<TexelRect> InkBounds(const std::uint8_t* rgba, int width, int height);

}  // namespace frontend
