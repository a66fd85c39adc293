/*
 * Scans every texel's alpha for the extreme inked coordinates, then widens that box by one texel
 * within the image.
 */
#include "frontend/draw/InkBounds.h"

#include <cstddef>

#include <glm/common.hpp>

namespace frontend {

std::optional<TexelRect> InkBounds(const std::uint8_t* rgba, int width, int height) {
    // Inverted bounds let the first inked texel set both corners; high stays negative without ink.
    glm::ivec2 low{width, height};
    glm::ivec2 high{-1};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row =
            rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            if (row[static_cast<std::size_t>(x) * 4 + 3] != 0) {
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
        }
    }
    if (high.x < 0) {
        return std::nullopt;
    }
    // Ink only at (0, 3) of an 8 x 8 image gives (0, 2) through (1, 4).
    return TexelRect{glm::max(low - 1, glm::ivec2(0)),
                     glm::min(high + 1, glm::ivec2(width, height) - 1)};
}

}  // namespace frontend
