/*
 * Implements blending, hex parsing and printing for colors. Parsing checks the text's length and
 * prefix first, then converts digit pairs to channels; a failed digit travels up as nullopt, so no
 * partly parsed color is returned.
 */
#include "engine/math/Color.h"

#include <ostream>

#include <fmt/format.h>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Reads the two hex digits at text[at] as a channel in [0, 1].
std::optional<float> HexChannel(std::string_view text, std::size_t at) {
    // The caller must ensure that at + 1 is within text, as no bounds are checked here.
    const std::optional<int> high = HexDigit(text[at]);
    const std::optional<int> low = HexDigit(text[at + 1]);
    if (!high || !low) {
        return std::nullopt;
    }
    // Dividing by 255 maps FF to exactly 1; "80" gives 8 * 16 + 0 = 128, about 0.502.
    return static_cast<float>(*high * 16 + *low) / 255.0f;
}

}  // namespace

Color Color::Lerp(Color from, Color to, float t) {
    // Clamped once here, so the channels can use the unclamped lerp.
    t = Mathf::Clamp01(t);
    return {Mathf::LerpUnclamped(from.r, to.r, t), Mathf::LerpUnclamped(from.g, to.g, t),
            Mathf::LerpUnclamped(from.b, to.b, t), Mathf::LerpUnclamped(from.a, to.a, t)};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    // The length test comes first: it makes text[0] and the fixed offsets below valid.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    const std::optional<float> r = HexChannel(text, 1);
    const std::optional<float> g = HexChannel(text, 3);
    const std::optional<float> b = HexChannel(text, 5);
    // Six digits mean opaque; with eight, a bad alpha pair rejects the whole text.
    const std::optional<float> a = text.size() == 9 ? HexChannel(text, 7) : 1.0f;
    if (!r || !g || !b || !a) {
        return std::nullopt;
    }
    return Color(*r, *g, *b, *a);
}

std::ostream& operator<<(std::ostream& out, Color c) {
    return out << fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

}  // namespace engine
