#pragma once

#include <optional>

#include "frontend/gl/TextureCache.h"

struct SDL_Surface;

namespace frontend {

// Uploads an image of any pixel format as an RGBA texture; none if it cannot be converted.
std::optional<GlTexture> UploadSurface(SDL_Surface* surface);

}  // namespace frontend
