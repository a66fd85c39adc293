#pragma once

#include <string>

namespace engine {

// An image a camera draws into instead of the screen. The interface shows it through an image
// whose sprite is the texture's name; the window keeps the pixels. A camera without a name
// draws to the screen.
struct RenderTexture {
    std::string name;
    int width = 256;
    int height = 256;

    bool operator==(const RenderTexture&) const = default;
};

}  // namespace engine
