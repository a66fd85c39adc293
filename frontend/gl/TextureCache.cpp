/*
 * Resolves resource names to GL textures, loading images on first request and keeping them until
 * the cache is destroyed. The constructor fills the map with shapes computed from signed
 * distances, so they are found like loaded images, and Get falls back to a checkered placeholder
 * whose id also marks failure for Find. Pixels are handled top row first until UploadTexture flips
 * them. Construction, lookups that load and destruction need a current GL context.
 */
#include "frontend/gl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetFolders.h"
#include "engine/log/Log.h"
#include "frontend/draw/KitOverlay.h"
#include "frontend/gl/Gl.h"
#include "frontend/gl/SurfaceTexture.h"

namespace frontend {
namespace {

constexpr int kShapeSize = 96;
constexpr float kCornerRadius = 28.0f;

// Antialiased coverage of a shape from its signed distance in pixels (negative inside).
std::uint8_t Coverage(float distance) {
    // The edge is one pixel wide: distance -0.5 gives 255, 0 gives 127 and 0.5 gives 0.
    return static_cast<std::uint8_t>(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255.0f);
}

// Only alpha carries the shape. The colour stays white even where it is transparent, so filtering
// brings no dark fringe into the edge. Distances are taken at pixel centres, hence the added 0.5.
std::vector<std::uint8_t> WhiteShape(int size, float (*distance)(float x, float y, int size)) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size) * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d =
                distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, size);
            pixels[static_cast<std::size_t>(y * size + x) * 4 + 3] = Coverage(d);
        }
    }
    return pixels;
}

float RoundedRectDistance(float x, float y, int size) {
    const float half = static_cast<float>(size) * 0.5f;
    const float qx = std::abs(x - half) - (half - kCornerRadius);
    const float qy = std::abs(y - half) - (half - kCornerRadius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - kCornerRadius;
}

float CircleDistance(float x, float y, int size) {
    const float half = static_cast<float>(size) * 0.5f;
    // The radius is one pixel short of half the size, 47 for 96, which leaves room for the soft
    // edge inside the image.
    return std::hypot(x - half, y - half) - (half - 1.0f);
}

// Large squares, so the placeholder stays crisp under filtering.
GlTexture Checker() {
    constexpr int kSize = 64;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Squares are 16 pixels wide: (16, 0) gives 1 + 0, which is odd and magenta, while
            // (16, 16) gives 2 and dark grey.
            const bool odd = ((x / 16) + (y / 16)) % 2 == 1;
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(odd ? 255 : 40),
                                         static_cast<std::uint8_t>(odd ? 0 : 40),
                                         static_cast<std::uint8_t>(odd ? 255 : 40), 255});
        }
    }
    return UploadTexture(pixels.data(), kSize, kSize);
}

}  // namespace

GlTexture UploadTexture(const std::uint8_t* rgba, int width, int height) {
    // Texture rows run bottom-up.
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(rowBytes * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        std::copy_n(rgba + rowBytes * static_cast<std::size_t>(height - 1 - row), rowBytes,
                    flipped.data() + rowBytes * static_cast<std::size_t>(row));
    }
    // The caller owns the returned id. The texture also stays bound to the active unit, replacing
    // whatever was bound there.
    GlTexture texture{0, width, height};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The minifying filter reads mipmaps, so the levels must exist before the texture can be
    // sampled with it; they are built from level 0, uploaded above.
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

TextureCache::TextureCache(SpriteBorders borders) : borders_(std::move(borders)) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = UploadTexture(white, 1, 1);
    placeholder_ = Checker();
    const auto shape = [](float (*distance)(float, float, int)) {
        const std::vector<std::uint8_t> pixels = WhiteShape(kShapeSize, distance);
        return UploadTexture(pixels.data(), kShapeSize, kShapeSize);
    };
    textures_.emplace(kRoundedRectSprite, shape(RoundedRectDistance));
    textures_.emplace(kCircleSprite, shape(CircleDistance));
    // The border equals the corner radius on all four sides, so it has to change together with the
    // drawn shape.
    borders_.Set(std::string(kRoundedRectSprite), glm::vec4(kCornerRadius));
}

TextureCache::~TextureCache() {
    // The placeholder is listed once here, and names that failed to load share its id, so the loop
    // skips them. Render textures are left out because their targets own them.
    std::vector<GLuint> ids{white_.id, placeholder_.id};
    for (const auto& [name, texture] : textures_) {
        if (texture.id != placeholder_.id) {
            ids.push_back(texture.id);
        }
    }
    glDeleteTextures(static_cast<GLsizei>(ids.size()), ids.data());
}

void TextureCache::SetRenderTexture(const std::string& name, GlTexture texture) {
    renderTextures_[name] = texture;
}

const GlTexture& TextureCache::Get(std::string_view name) {
    // Render textures come first, so one hides an image or built-in shape of the same name.
    if (const auto found = renderTextures_.find(name); found != renderTextures_.end()) {
        return found->second;
    }
    if (const auto found = textures_.find(name); found != textures_.end()) {
        return found->second;
    }
    const std::string key(name);
    // Storing the placeholder under a failed name stops later calls from reading the disk and
    // logging again. Map nodes do not move, so the returned reference survives later insertions.
    return textures_.emplace(key, Load(key).value_or(placeholder_)).first->second;
}

std::optional<GlTexture> TextureCache::Load(const std::string& name) const {
    const std::filesystem::path file = engine::AssetFolders::Resources() / (name + ".png");
    SDL_Surface* image = IMG_Load(file.string().c_str());
    if (!image) {
        engine::Log::Error("Texture '" + name + "': cannot load '" + file.string() + "' (" +
                           IMG_GetError() + "); drawn as a placeholder");
        return std::nullopt;
    }
    std::optional<GlTexture> texture = UploadSurface(image);
    SDL_FreeSurface(image);
    if (!texture) {
        engine::Log::Error("Texture '" + name + "': cannot convert '" + file.string() + "' (" +
                           SDL_GetError() + "); drawn as a placeholder");
    }
    return texture;
}

std::optional<SpriteInfo> TextureCache::Find(std::string_view sprite) {
    // Asking for a sprite's size loads it if needed, so the first call for a name can read a file
    // and upload a texture.
    const GlTexture& texture = Get(sprite);
    if (texture.id == placeholder_.id) {
        return std::nullopt;
    }
    return SpriteInfo{{static_cast<float>(texture.width), static_cast<float>(texture.height)},
                      borders_.Of(sprite)};
}

}  // namespace frontend
