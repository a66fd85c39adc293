/*
 * Appends quads and labels to the draw list in the order banners, haptic pulse, advert, so the
 * advert comes last and lies over the others. Most sizes are written in layout units and
 * multiplied by one scale per screen, while a banner's height follows the screen's width alone.
 * Rectangles are in pixels with y running up from the bottom. Drawing the close button and testing
 * presses on it share one rectangle function, so the two cannot drift apart.
 */
#include "frontend/draw/KitOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/kits/AdMediation.h"
#include "engine/kits/Haptics.h"
#include "engine/loop/World.h"
#include "frontend/draw/UIDrawList.h"

namespace frontend {
namespace {

// Overlays are laid out for a 540 x 960 portrait screen and scaled to fit.
float UnitOf(glm::vec2 screen) {
    // The smaller ratio makes the layout fit both ways: 1080 x 2400 gives min(2, 2.5) = 2, and
    // 1920 x 1080 gives 1.125, set by the height.
    return std::min(screen.x / 540.0f, screen.y / 960.0f);
}

// Goes round from the bottom-left through top-left and top-right to bottom-right; quads and labels
// both rely on this order.
Corners CornersOf(const engine::Rect& rect) {
    return {glm::vec2(rect.XMin(), rect.YMin()), glm::vec2(rect.XMin(), rect.YMax()),
            glm::vec2(rect.XMax(), rect.YMax()), glm::vec2(rect.XMax(), rect.YMin())};
}

// Draws the overlays' panels and labels in screen pixels.
class Painter {
  public:
    Painter(UIDrawList& list, SpriteSource& sprites, float unit)
        : list_(list), sprites_(sprites), unit_(unit) {}

    void Fill(const engine::Rect& rect, engine::Color color, std::string_view sprite = {}) {
        list_.commands.emplace_back(
            UIQuad{CornersOf(rect), {0.0f, 0.0f, 1.0f, 1.0f}, color, sprite});
    }
    // A panel with round corners, sliced so the corners keep their shape at any size.
    void Panel(const engine::Rect& rect, engine::Color color) {
        std::optional<SpriteInfo> sprite = sprites_.Find(kRoundedRectSprite);
        // Without the shape the panel is still drawn, with square corners.
        if (!sprite) {
            Fill(rect, color);
            return;
        }
        // Border and size are scaled together on this local copy, so the corners grow with the
        // layout and the next panel starts from unscaled values.
        sprite->border *= unit_;
        sprite->size *= unit_;
        for (const SpriteCell& cell : SliceSprite(*sprite, rect)) {
            list_.commands.emplace_back(
                UIQuad{CornersOf(cell.rect), cell.uv, color, kRoundedRectSprite});
        }
    }
    // The size is in layout units and scaled here, whereas the rectangle must already be in
    // pixels. The string is moved into the list, so callers can pass temporaries.
    void Label(const engine::Rect& rect, std::string text, float size, engine::Color color) {
        list_.commands.emplace_back(UIText{list_.Own(std::move(text)), size * unit_,
                                           CornersOf(rect), color,
                                           engine::TextAnchor::MiddleCenter});
    }
    float Unit() const { return unit_; }

  private:
    UIDrawList& list_;
    SpriteSource& sprites_;
    float unit_;
};

// On a 1080 x 1920 screen the unit is 2, which gives a 112-pixel square at (920, 1760), 48 pixels
// in from the top and right edges.
engine::Rect CloseButtonRect(glm::vec2 screen) {
    const float unit = UnitOf(screen);
    const float size = 56.0f * unit;
    const float margin = 24.0f * unit;
    return {screen.x - margin - size, screen.y - margin - size, size, size};
}

void AppendAdvert(const engine::ShowingAd& ad, glm::vec2 screen, Painter& paint) {
    const float unit = paint.Unit();
    const bool rewarded = ad.format == engine::AdFormat::Rewarded;
    const engine::Color ink{0.13f, 0.16f, 0.25f, 1.0f};
    const engine::Color accent =
        rewarded ? engine::Color(1.0f, 0.72f, 0.18f) : engine::Color(0.29f, 0.62f, 1.0f);

    // List order is depth here: the nearly opaque backdrop goes first, then the card, its title
    // and the text on them.
    paint.Fill({0.0f, 0.0f, screen.x, screen.y}, {0.06f, 0.08f, 0.14f, 0.97f});
    const float width = 440.0f * unit;
    const float height = 560.0f * unit;
    const engine::Rect card{(screen.x - width) * 0.5f, (screen.y - height) * 0.5f, width, height};
    paint.Panel(card, {0.97f, 0.98f, 1.0f, 1.0f});
    const engine::Rect title{card.x, card.YMax() - 150.0f * unit, card.width, 150.0f * unit};
    paint.Panel(title, accent);
    paint.Label(title, rewarded ? "Rewarded video" : "Advertisement", 40.0f,
                engine::Color::White());

    // Rounding up shows 5 for 4.2 seconds left and keeps 1 until the time has run out. The clamp
    // stops an overrun from showing as a negative number.
    const float countdown = std::ceil(std::max(ad.remainingSeconds, 0.0f));
    paint.Label({card.x, card.y + 250.0f * unit, card.width, 150.0f * unit},
                fmt::format("{:.0f}", countdown), 110.0f, ink);
    paint.Label({card.x, card.y + 190.0f * unit, card.width, 50.0f * unit},
                rewarded ? "Watch to the end for your reward" : "The game goes on in a moment",
                22.0f, {0.35f, 0.39f, 0.5f, 1.0f});
    if (!ad.placement.empty()) {
        paint.Label({card.x, card.y + 40.0f * unit, card.width, 50.0f * unit}, ad.placement, 20.0f,
                    {0.55f, 0.58f, 0.66f, 1.0f});
    }

    const engine::Rect close = CloseButtonRect(screen);
    // The sprite is round but the rectangle is square, and presses are tested against the
    // rectangle, so its corners react as well.
    paint.Fill(close, {1.0f, 1.0f, 1.0f, 0.92f}, kCircleSprite);
    paint.Label(close, "\u00d7", 40.0f, ink);
}

void AppendBanner(const engine::BannerState& banner, glm::vec2 screen, Painter& paint) {
    // The standard 50-point strip of a 360-point-wide phone, across the screen.
    const float height = 50.0f * screen.x / 360.0f;
    // Positions not listed below keep this value and lie along the bottom edge. Left, centre and
    // right make no difference, as the strip spans the screen.
    float y = 0.0f;
    switch (banner.position) {
        case engine::BannerPosition::TopLeft:
        case engine::BannerPosition::TopCenter:
        case engine::BannerPosition::TopRight:
            y = screen.y - height;
            break;
        case engine::BannerPosition::Centered:
        case engine::BannerPosition::CenterLeft:
        case engine::BannerPosition::CenterRight:
            y = (screen.y - height) * 0.5f;
            break;
        default:
            break;
    }
    const engine::Rect strip{0.0f, y, screen.x, height};
    engine::Color background = banner.backgroundColor;
    // The strip is drawn opaque whatever alpha the banner's colour carries.
    background.a = 1.0f;
    paint.Fill(strip, background);
    // Weighted towards green, as the eye is: yellow (1, 1, 0) gives 0.9 and gets dark ink, blue
    // (0, 0, 1) gives 0.1 and gets light ink.
    const float brightness = 0.3f * background.r + 0.6f * background.g + 0.1f * background.b;
    const engine::Color ink = brightness > 0.5f ? engine::Color(0.2f, 0.2f, 0.2f, 0.8f)
                                                : engine::Color(0.85f, 0.85f, 0.85f, 0.8f);
    // Label multiplies by the unit, so dividing by it first leaves the text at 32% of the strip's
    // height in pixels.
    paint.Label(strip, "Advertisement", height * 0.32f / paint.Unit(), ink);
}

// The result scales both the width of the border and its opacity, so weaker patterns look thinner
// and fainter. Types not listed get full strength.
float PulseStrength(engine::HapticType type) {
    switch (type) {
        case engine::HapticType::LightImpact:
            return 0.45f;
        case engine::HapticType::MediumImpact:
            return 0.7f;
        case engine::HapticType::Selection:
            return 0.3f;
        default:
            return 1.0f;
    }
}

// Only the three outcome patterns have a colour of their own; the rest pulse white.
engine::Color PulseColor(engine::HapticType type) {
    switch (type) {
        case engine::HapticType::Success:
            return {0.3f, 0.9f, 0.5f, 1.0f};
        case engine::HapticType::Warning:
            return {1.0f, 0.75f, 0.2f, 1.0f};
        case engine::HapticType::Failure:
            return {1.0f, 0.3f, 0.3f, 1.0f};
        default:
            return engine::Color::White();
    }
}

void AppendHapticPulse(const engine::HapticPlay& play, double now, glm::vec2 screen,
                       Painter& paint) {
    const double age = now - play.time;
    // A play stamped later than `now` is skipped too, since its fade would come out above 1.
    if (age < 0.0 || age >= kHapticPulseSeconds) {
        return;
    }
    // Falls evenly from 1 to 0: a medium impact 0.05 seconds old has a fade of 0.75 and an alpha
    // of 0.55 * 0.7 * 0.75, about 0.29.
    const float fade = 1.0f - static_cast<float>(age / kHapticPulseSeconds);
    const float strength = PulseStrength(play.type);
    engine::Color color = PulseColor(play.type);
    color.a = 0.55f * strength * fade;
    const float edge = 18.0f * paint.Unit() * strength;
    paint.Fill({0.0f, 0.0f, screen.x, edge}, color);
    paint.Fill({0.0f, screen.y - edge, screen.x, edge}, color);
    // The side bands stop short of the top and bottom ones, or the translucent corners would be
    // blended twice and stand out.
    paint.Fill({0.0f, edge, edge, screen.y - 2.0f * edge}, color);
    paint.Fill({screen.x - edge, edge, edge, screen.y - 2.0f * edge}, color);
}

}  // namespace

void AppendKitOverlays(engine::World& world, glm::vec2 screenSize, SpriteSource& sprites,
                       UIDrawList& list) {
    Painter paint(list, sprites, UnitOf(screenSize));
    const auto& mediation = world.Service<engine::AdMediation>();
    for (const engine::BannerState& banner : mediation.Banners()) {
        if (banner.visible) {
            AppendBanner(banner, screenSize, paint);
        }
    }
    const auto& played = world.Service<engine::Haptics>().Played();
    if (!played.empty()) {
        // Only the latest play is shown, so a new one replaces a pulse still fading. The unscaled
        // clock lets it fade even when game time is slowed or stopped.
        AppendHapticPulse(played.back(), world.GetClock().unscaledTime, screenSize, paint);
    }
    if (const std::optional<engine::ShowingAd> ad = mediation.Showing()) {
        AppendAdvert(*ad, screenSize, paint);
    }
}

std::optional<engine::Rect> AdvertCloseButton(engine::World& world, glm::vec2 screenSize) {
    if (!world.Service<engine::AdMediation>().IsShowingAd()) {
        return std::nullopt;
    }
    return CloseButtonRect(screenSize);
}

}  // namespace frontend
