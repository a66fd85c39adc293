#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frontend/draw/InkBounds.h"

namespace frontend {
namespace {

// An RGBA image of that size, transparent but for the texels given (x, y from the top left).
std::vector<std::uint8_t> ImageWithInk(int width, int height,
                                       const std::vector<glm::ivec2>& inked) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height) * 4, 0);
    for (const glm::ivec2 texel : inked) {
        rgba[static_cast<std::size_t>(texel.y * width + texel.x) * 4 + 3] = 1;
    }
    return rgba;
}

// A text's texture keeps its ink and the transparent texels around it that filtering reads,
// and no more than the whole image.
TEST(InkBounds, HoldsTheInkAndOneTexelAroundItWithinTheImage) {
    struct Case {
        const char* what;
        std::vector<glm::ivec2> inked;
        glm::ivec2 low;
        glm::ivec2 high;
    };
    for (const Case& test : {
             Case{"one texel inside", {{4, 2}}, {3, 1}, {5, 3}},
             Case{"a corner texel", {{0, 0}}, {0, 0}, {1, 1}},
             Case{"ink on two lines", {{2, 1}, {7, 4}}, {1, 0}, {8, 5}},
             Case{"ink at every edge", {{0, 3}, {9, 0}, {5, 5}}, {0, 0}, {9, 5}},
         }) {
        const std::vector<std::uint8_t> image = ImageWithInk(10, 6, test.inked);
        const std::optional<TexelRect> bounds = InkBounds(image.data(), 10, 6);
        ASSERT_TRUE(bounds) << test.what;
        EXPECT_EQ(bounds->low, test.low) << test.what;
        EXPECT_EQ(bounds->high, test.high) << test.what;
    }
}

TEST(InkBounds, NoneForATransparentImage) {
    const std::vector<std::uint8_t> image = ImageWithInk(8, 4, {});
    EXPECT_FALSE(InkBounds(image.data(), 8, 4));
}

}  // namespace
}  // namespace frontend
