#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "frontend/gl/TextureCache.h"

struct SDL_Surface;

namespace frontend {

// Uploads an image of any pixel format as an RGBA texture; none if it cannot be converted.
std::optional<GlTexture> UploadSurface(SDL_Surface* surface);

// The part of an image with ink in it (InkBounds) as a texture, and where it lies in the whole
// image (pixels from the top-left corner); no texture (id 0) for a blank image.
struct InkImage {
    GlTexture texture;
    glm::ivec2 fullSize{0};
    glm::ivec2 offset{0};
};

// Uploads the inked part of an image; none if the image cannot be converted.
std::optional<InkImage> UploadInk(SDL_Surface* surface);

}  // namespace frontend
