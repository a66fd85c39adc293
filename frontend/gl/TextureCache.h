#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/draw/SpriteBorders.h"
#include "frontend/draw/UIDrawList.h"

namespace frontend {

struct GlTexture {
    unsigned int id = 0;
    int width = 0;
    int height = 0;
};

// Uploads RGBA pixels given top row first (as images store them) to a new texture.
GlTexture UploadTexture(const std::uint8_t* rgba, int width, int height);

// The textures of sprites and materials by resource name: the render textures cameras drew
// this frame, the built-in shapes ("Shapes/RoundedRect", "Shapes/Circle"), else the PNG image
// Resources/<name>.png of the content folder. A name that cannot be loaded is drawn as a
// checkered placeholder, and the problem is logged once, naming the file.
class TextureCache : public SpriteSource {
  public:
    explicit TextureCache(SpriteBorders borders);
    ~TextureCache() override;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A 1 x 1 white texture for plain colours.
    const GlTexture& White() const { return white_; }
    const GlTexture& Get(std::string_view name);

    std::optional<SpriteInfo> Find(std::string_view sprite) override;

    // Makes the name show a render target's image; the target keeps the texture.
    void SetRenderTexture(const std::string& name, GlTexture texture);

  private:
    std::optional<GlTexture> Load(const std::string& name) const;

    SpriteBorders borders_;
    GlTexture white_;
    GlTexture placeholder_;
    // Loaded textures; names that failed map to the placeholder.
    std::map<std::string, GlTexture, std::less<>> textures_;
    std::map<std::string, GlTexture, std::less<>> renderTextures_;
};

}  // namespace frontend
