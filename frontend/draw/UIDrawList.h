#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Text.h"

namespace engine {
class World;
}

namespace frontend {

// Screen points in pixels from the bottom-left corner, in the order bottom-left, top-left,
// top-right, bottom-right.
using Corners = std::array<glm::vec2, 4>;

inline constexpr int kNoClip = -1;

// A textured or plain quad. Text views point into the interface or into the list's own
// strings, so a list is drawn in the frame it was built.
struct UIQuad {
    Corners corners{};
    // u0, v0, u1, v1 with v up; beyond 0..1 the texture repeats.
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color color;
    // A sprite's name; empty for a plain colour.
    std::string_view sprite;
    int clip = kNoClip;
};

struct UIText {
    std::string_view text;
    // Height of the font in screen pixels.
    float pixelSize = 14.0f;
    Corners corners{};
    engine::Color color;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    int clip = kNoClip;
};

using UICommand = std::variant<UIQuad, UIText>;

// What the interface draws this frame, bottom first.
struct UIDrawList {
    std::vector<UICommand> commands;
    // Screen rectangles that clip the commands referring to them.
    std::vector<engine::Rect> clips;
    // Texts made for the frame (overlays) that commands point into.
    std::deque<std::string> ownedText;

    std::string_view Own(std::string text) { return ownedText.emplace_back(std::move(text)); }
};

// A sprite as the layout needs it: its size in pixels and its 9-slice border.
struct SpriteInfo {
    glm::vec2 size{0.0f};
    // Left, bottom, right, top, in pixels; zero for a sprite that is not sliced.
    glm::vec4 border{0.0f};
};

class SpriteSource {
  public:
    virtual ~SpriteSource() = default;
    // Null for a sprite that cannot be found (it is drawn as a placeholder).
    virtual std::optional<SpriteInfo> Find(std::string_view sprite) = 0;
};

// One cell of a sliced sprite: where it goes and which part of the sprite it shows.
struct SpriteCell {
    engine::Rect rect;
    glm::vec4 uv;
};

// The nine cells of a sprite with a border stretched over a rectangle: the corners keep the
// border's size, the edges and the centre stretch. Borders wider than the rectangle shrink in
// proportion, as the familiar engine does. Empty cells are left out.
std::vector<SpriteCell> SliceSprite(const SpriteInfo& sprite, const engine::Rect& rect);

// Lays the world's canvases out into quads and texts for a screen of that size, in drawing
// order: overlay canvases over camera canvases, then by sorting order, then in hierarchy
// order. Canvas groups fade their branches and RectMask2D clips its own.
void AppendCanvases(engine::World& world, glm::vec2 screenSize, SpriteSource& sprites,
                    UIDrawList& list);

}  // namespace frontend
