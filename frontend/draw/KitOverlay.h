#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/math/Rect.h"

namespace engine {
class World;
}

namespace frontend {

class SpriteSource;
struct UIDrawList;

// Names of the built-in shapes the overlays and content can use as sprites.
inline constexpr std::string_view kRoundedRectSprite = "Shapes/RoundedRect";
inline constexpr std::string_view kCircleSprite = "Shapes/Circle";

// What the kits show on a phone's screen, drawn over the game's interface: the full-screen
// advert as a card with a countdown (on unscaled time) and a close button, visible banners
// as strips, and the last haptic pattern as a short pulse around the screen's edge.
void AppendKitOverlays(engine::World& world, glm::vec2 screenSize, SpriteSource& sprites,
                       UIDrawList& list);

// Where the close button of a showing advert is, in screen pixels; none without an advert.
std::optional<engine::Rect> AdvertCloseButton(engine::World& world, glm::vec2 screenSize);

// How long a haptic pulse shows, in real seconds.
inline constexpr double kHapticPulseSeconds = 0.2;

}  // namespace frontend
