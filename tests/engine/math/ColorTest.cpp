/*
 * Checks that Color parses strict hex text, clamps its blends and does plain arithmetic on all
 * four channels.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, FromHexParsesBothForms) {
    EXPECT_EQ(Color::FromHex("#FF0000"), Color::Red());
    // Hex 80 is 128, so alpha is 128/255, about 0.502 and not exactly one half.
    EXPECT_EQ(Color::FromHex("#00ff0080"), Color(0, 1, 0, 128.0f / 255.0f));
    EXPECT_EQ(Color::FromHex("#FFFFFF00"), Color(1, 1, 1, 0));
}

TEST(ColorTest, FromHexRejectsMalformedText) {
    for (const char* text : {"", "#", "FF0000", "#FF000", "#FF00000", "#GG0000", "#FF0000AAB",
                             "#FF 000", " #FF0000", "red"}) {
        EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
    }
}

TEST(ColorTest, LerpClampsAndArithmetic) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::Red(), -1.0f), Color::Clear());
    // Alpha is added and scaled like the other channels and is not clamped: 1 + 1 * 0.5 = 1.5.
    EXPECT_EQ(Color::Red() + Color::Blue() * 0.5f, Color(1, 0, 0.5f, 1.5f));
}

}  // namespace
}  // namespace engine
