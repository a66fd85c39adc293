/*
 * Defines a plain color value with named constants, arithmetic and exact comparison. Nothing here
 * limits channels to their nominal range, so intermediate sums may exceed 1; only the blend factor
 * in Lerp is clamped.
 */
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

namespace engine {

// Linear RGBA, each channel nominally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Opaque black, equal to Black(), because alpha defaults to 1.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Black with zero alpha, so a Lerp halfway to White() gives 0.5 in all four channels, not a
    // half-transparent white.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The familiar engine's yellow is slightly warm, not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    static Color Lerp(Color from, Color to, float t);
    // Parses "#RRGGBB" or "#RRGGBBAA" (hex digits in either case); nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view text);
};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
// Alpha scales too: Red() * 0.5f is (0.5, 0, 0, 0.5).
constexpr Color operator*(Color c, float scalar) {
    return {c.r * scalar, c.g * scalar, c.b * scalar, c.a * scalar};
}
constexpr Color operator*(float scalar, Color c) {
    return c * scalar;
}
// Exact, with no tolerance: "#808080" parses to about 0.502 per channel and differs from Gray().
constexpr bool operator==(Color x, Color y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

std::ostream& operator<<(std::ostream& out, Color c);

}  // namespace engine
