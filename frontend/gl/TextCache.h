#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/Text.h"
#include "frontend/gl/SurfaceTexture.h"

struct _TTF_Font;

namespace frontend {

// Texts rendered to textures with one TrueType font, white on transparent (the draw tints
// them), wrapped to a width and aligned line by line. A texture holds only the text's inked
// part: a software renderer blends every texel drawn, and a centred line in a wide block is
// mostly empty. Textures unused for a while are freed.
class TextCache {
  public:
    // Without a font file every text is drawn as a placeholder bar by the caller.
    explicit TextCache(std::optional<std::filesystem::path> fontFile);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFont() const { return fontFile_.has_value(); }

    // The text at that pixel size, wrapped at wrapWidth pixels (0: only at line breaks), with
    // where its ink lies in the whole block; null without a font or for a text the font cannot
    // render.
    const InkImage* Render(std::string_view text, int pixelSize, int wrapWidth,
                           engine::TextAnchor alignment);
    // Frees the textures no frame has asked for lately.
    void EndFrame();

  private:
    struct Entry {
        InkImage image;
        std::uint64_t lastUsed = 0;
    };

    _TTF_Font* Font(int pixelSize);

    std::optional<std::filesystem::path> fontFile_;
    std::map<int, _TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace frontend
