/*
 * Saves an in-memory RGBA image through SDL_image, reporting failure by return value and message.
 */
#include "frontend/platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

namespace frontend {

bool SavePng(const Image& image, const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    if (file.has_parent_path()) {
        // The error code keeps this from throwing; a folder that could not be made shows up as a
        // failed write below.
        std::filesystem::create_directories(file.parent_path(), error);
    }
    // The surface borrows the image's pixels without copying them, so the image must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.size.x, image.size.y, 32,
        image.size.x * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        problem = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) {
        problem = "cannot write '" + file.string() + "' (" + IMG_GetError() + ")";
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace frontend
