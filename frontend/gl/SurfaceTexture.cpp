#include "frontend/gl/SurfaceTexture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace frontend {

std::optional<GlTexture> UploadSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) {
        return std::nullopt;
    }
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    for (int row = 0; row < rgba->h; ++row) {
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        std::copy_n(source, rowBytes, pixels.data() + rowBytes * static_cast<std::size_t>(row));
    }
    const GlTexture texture = UploadTexture(pixels.data(), rgba->w, rgba->h);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace frontend
