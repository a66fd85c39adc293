/*
 * Renders each distinct combination of text, size, wrap width and alignment once, and keeps the
 * result as a texture until it has gone unused for a number of frames. Render looks the
 * combination up, and on a miss opens the font at that size, draws to an SDL surface and uploads
 * its inked part. EndFrame advances the frame counter that ages the entries, so it has to run once
 * per frame.
 */
#include "frontend/gl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "frontend/gl/Gl.h"

namespace frontend {
namespace {

constexpr int kSmallestSize = 4;
constexpr int kLargestSize = 512;
constexpr std::uint64_t kFramesKept = 120;

int HorizontalAlign(engine::TextAnchor alignment) {
    switch (alignment) {
        case engine::TextAnchor::UpperCenter:
        case engine::TextAnchor::MiddleCenter:
        case engine::TextAnchor::LowerCenter:
            return TTF_WRAPPED_ALIGN_CENTER;
        case engine::TextAnchor::UpperRight:
        case engine::TextAnchor::MiddleRight:
        case engine::TextAnchor::LowerRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

}  // namespace

TextCache::TextCache(std::optional<std::filesystem::path> fontFile)
    : fontFile_(std::move(fontFile)) {
    // Dropping the path on failure makes Render return null and keeps the destructor from calling
    // TTF_Quit for a library that did not start.
    if (fontFile_ && TTF_Init() != 0) {
        engine::Log::Error(std::string("The font library does not start (") + TTF_GetError() +
                           "); texts are drawn as grey bars");
        fontFile_.reset();
    }
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        glDeleteTextures(1, &entry.image.texture.id);
    }
    // Fonts have to be closed while the library is still running, so this comes before TTF_Quit.
    for (auto& [size, font] : fonts_) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (fontFile_) {
        TTF_Quit();
    }
}

TTF_Font* TextCache::Font(int pixelSize) {
    const auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(fontFile_->string().c_str(), pixelSize);
    if (!font) {
        engine::Log::Error(fmt::format("Font '{}' does not open at size {} ({})",
                                       fontFile_->string(), pixelSize, TTF_GetError()));
    }
    // A null font is stored too, so a size that does not open is tried and logged once.
    fonts_.emplace(pixelSize, font);
    return font;
}

const InkImage* TextCache::Render(std::string_view text, int pixelSize, int wrapWidth,
                                  engine::TextAnchor alignment) {
    if (!fontFile_ || text.empty()) {
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, kSmallestSize, kLargestSize);
    const int align = HorizontalAlign(alignment);
    // The text goes last, after the numeric fields, so a separator character inside it cannot make
    // two keys collide. Negative widths count as 0 and share its entry.
    std::string key = fmt::format("{}\x1f{}\x1f{}\x1f", pixelSize, std::max(wrapWidth, 0), align);
    key.append(text);
    if (const auto found = entries_.find(key); found != entries_.end()) {
        found->second.lastUsed = frame_;
        return &found->second.image;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) {
        return nullptr;
    }
    // The alignment is state of the font, which texts of the same size share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(font, align);
    const std::string line(text);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!rendered) {
        return nullptr;
    }
    const std::optional<InkImage> ink = UploadInk(rendered);
    SDL_FreeSurface(rendered);
    if (!ink) {
        return nullptr;
    }
    // Rehashing an unordered_map does not move its elements, so the pointer stays valid until
    // EndFrame erases the entry.
    return &entries_.emplace(std::move(key), Entry{*ink, frame_}).first->second.image;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](auto& entry) {
        // An entry last used in frame 10 is kept while the counter is at most 130 and freed at
        // 131. Deleting id 0, the blank image, is ignored by GL.
        if (frame_ - entry.second.lastUsed <= kFramesKept) {
            return false;
        }
        glDeleteTextures(1, &entry.second.image.texture.id);
        return true;
    });
}

}  // namespace frontend
