/*
 * Copies an SDL surface into tightly packed RGBA bytes and passes them to UploadTexture, either
 * whole or cut down to the rectangle that InkBounds reports. Both upload functions leave the
 * surface for the caller to free and hand over the new texture with it. A GL context must be
 * current.
 */
#include "frontend/gl/SurfaceTexture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "frontend/draw/InkBounds.h"

namespace frontend {

namespace {

// The surface's texels in RGBA byte order, rows packed, top first.
struct RgbaPixels {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
};

std::optional<RgbaPixels> RgbaOf(SDL_Surface* surface) {
    // This format names a packed 32-bit value, so on a little-endian machine the bytes in memory
    // run R, G, B, A, as the upload expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) {
        return std::nullopt;
    }
    RgbaPixels pixels{{}, rgba->w, rgba->h};
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    pixels.bytes.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are copied one at a time because the pitch may include padding beyond width * 4
        // bytes.
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        std::copy_n(source, rowBytes,
                    pixels.bytes.data() + rowBytes * static_cast<std::size_t>(row));
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace

std::optional<GlTexture> UploadSurface(SDL_Surface* surface) {
    const std::optional<RgbaPixels> pixels = RgbaOf(surface);
    if (!pixels) {
        return std::nullopt;
    }
    return UploadTexture(pixels->bytes.data(), pixels->width, pixels->height);
}

std::optional<InkImage> UploadInk(SDL_Surface* surface) {
    const std::optional<RgbaPixels> pixels = RgbaOf(surface);
    if (!pixels) {
        return std::nullopt;
    }
    const glm::ivec2 fullSize{pixels->width, pixels->height};
    const std::optional<TexelRect> bounds =
        InkBounds(pixels->bytes.data(), pixels->width, pixels->height);
    // A blank image still counts as success: texture id 0 with the full size kept, so callers can
    // tell it from a failed conversion.
    if (!bounds) {
        return InkImage{{}, fullSize, {0, 0}};
    }
    const glm::ivec2 size = bounds->Size();
    const auto inkRowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> ink(inkRowBytes * static_cast<std::size_t>(size.y));
    for (int row = 0; row < size.y; ++row) {
        // In a 10-pixel-wide image with low at (2, 3), row 0 starts at byte (3 * 10 + 2) * 4 =
        // 128.
        const std::size_t from = (static_cast<std::size_t>(bounds->low.y + row) *
                                      static_cast<std::size_t>(pixels->width) +
                                  static_cast<std::size_t>(bounds->low.x)) *
                                 4;
        std::copy_n(pixels->bytes.data() + from, inkRowBytes,
                    ink.data() + inkRowBytes * static_cast<std::size_t>(row));
    }
    return InkImage{UploadTexture(ink.data(), size.x, size.y), fullSize, bounds->low};
}

}  // namespace frontend
