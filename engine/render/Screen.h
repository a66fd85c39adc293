#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Resolution.h"

namespace engine {

// Special values of Screen::SetSleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The display of the current world. The window front end or a test sets what a device would
// report (size, safe area, density, refresh rate); the game reads it and may lower the
// resolution. A new world starts as a 1080 x 1920 portrait phone at 60 Hz.
class Screen {
  public:
    static int Width();
    static int Height();
    // Dots per inch of the display.
    static float Dpi();
    // The part of the screen not covered by notches or rounded corners, in pixels from the
    // bottom-left corner.
    static Rect SafeArea();
    static Resolution CurrentResolution();
    static bool FullScreen();
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    // Changes the rendering size; the safe area keeps its place relative to the screen.
    // Sizes below one pixel are refused with an error.
    static void SetResolution(int width, int height, bool fullScreen);

    // What the device reports; set by the front end and by tests.
    static void SetDpi(float dpi);
    // The area is clipped to the screen.
    static void SetSafeArea(Rect area);
    static void SetRefreshRate(int hertz);
};

}  // namespace engine
