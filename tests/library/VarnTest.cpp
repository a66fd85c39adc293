/*
 * Checks the coloured log line and the weighted random pick of Varn. The logging tests read back
 * what a scoped capture recorded, and the picking test seeds the random generator and then counts
 * or inspects draws.
 */
#include <gtest/gtest.h>

#include <limits>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/math/Random.h"
#include "library/Varn.h"
#include "library/WeightedElement.h"

namespace {

using VarnLibrary::Varn;
using VarnLibrary::WeightedElement;

// Channels are scaled by 255 and cut, not rounded: 0.5 gives 127.5 and so 7F, 0.25 gives 63.75 and
// so 3F. 0.06 gives 0F, with its leading zero kept, values outside 0 to 1 are clamped, and no
// colour means white.
TEST(Varn, LogWritesAColourTagAroundTheMessage) {
    const struct {
        std::optional<engine::Color> color;
        std::string expected;
    } cases[] = {
        {std::nullopt, "<color=#FFFFFF>hello</color>"},
        {engine::Color::Red(), "<color=#FF0000>hello</color>"},
        {engine::Color(0.5f, 0.25f, 0.06f), "<color=#7F3F0F>hello</color>"},
        {engine::Color(1.5f, -0.5f, 0.0f), "<color=#FF0000>hello</color>"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the count at one entry.
        engine::ScopedLogCapture capture;
        Varn::Log("hello", c.color);
        ASSERT_EQ(capture.Capture().Entries().size(), 1u);
        const engine::LogEntry& entry = capture.Capture().Entries()[0];
        EXPECT_EQ(entry.level, engine::LogLevel::Info);
        EXPECT_EQ(entry.message, c.expected);
    }
}

TEST(Varn, LogNamesTheHighlightedObject) {
    engine::World world;
    auto* object = engine::GameObject::Create("Skater");
    engine::ScopedLogCapture capture;
    Varn::Log("look", engine::Color::Blue(), object);
    ASSERT_EQ(capture.Capture().Entries().size(), 1u);
    EXPECT_EQ(capture.Capture().Entries()[0].context, "Skater");
}

TEST(Varn, WeightedElementFollowsTheWeights) {
    engine::World world;
    engine::Random::InitState(12345);
    const std::vector<WeightedElement<char>> even{{'a', 1}, {'b', 1}};
    int firstCount = 0;
    constexpr int kDraws = 2000;
    for (int draw = 0; draw < kDraws; ++draw) {
        firstCount += Varn::GetWeightedElement(even)->obj == 'a' ? 1 : 0;
    }
    // Equal weights should give about 1000 of 2000; the margin of 200 is roughly nine standard
    // deviations.
    EXPECT_NEAR(firstCount, kDraws / 2, kDraws / 10);

    // A zero weight at the front catches a pick that accepts the first element when the draw is
    // zero.
    const std::vector<WeightedElement<char>> zeroFirst{{'a', 0}, {'b', 5}};
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_EQ(Varn::GetWeightedElement(zeroFirst)->obj, 'b');
    }

    EXPECT_EQ(Varn::GetWeightedElement(std::vector<WeightedElement<char>>{}), std::nullopt);

    // Weights summing past the 32-bit range still pick an element.
    const std::vector<WeightedElement<char>> huge{{'a', std::numeric_limits<int>::max()}, {'b', 1}};
    EXPECT_TRUE(Varn::GetWeightedElement(huge).has_value());
}

}  // namespace
