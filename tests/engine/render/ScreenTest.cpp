/*
 * Tests the default screen and how the safe area is kept within it when either one changes.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

TEST(Screen, StartsAsAPortraitPhoneWithTheWholeScreenSafe) {
    World world;
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
    EXPECT_EQ(Screen::CurrentResolution().ToString(), "1080 x 1920 @ 60Hz");
}

TEST(Screen, SafeAreaIsClippedToTheScreenAndFollowsResolutionChanges) {
    World world;
    Screen::SetSafeArea({0, 102, 1080, 1818});
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 102, 1080, 1818));
    // The right edge -10 + 2000 and the top edge 100 + 1900 both pass the screen, which leaves
    // 1080 x 1820 from (0, 100).
    Screen::SetSafeArea({-10, 100, 2000, 1900});
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 100, 1080, 1820));

    // Halving the screen halves the safe area too: 100 becomes 50 and 1820 becomes 910.
    Screen::SetResolution(540, 960, true);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{540, 960, 60}));
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 50, 540, 910));

    ScopedLogCapture log;
    Screen::SetResolution(0, 960, true);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_TRUE(log.Contains(
        "Screen::SetResolution: 0 x 960 is not a valid resolution; the screen stays 540 x 960"));
}

}  // namespace
}  // namespace engine
