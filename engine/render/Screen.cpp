/*
 * Keeps the display's size, density, safe area, refresh rate and sleep setting as a service of the
 * current world. Size and safe area depend on each other: SetResolution rescales the area, and
 * SetSafeArea clips to the size then in force. So after a change of size, give a new area in the
 * new pixels.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {
namespace {

struct ScreenData {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    int refreshRate = 60;
    bool fullScreen = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenData& Data() {
    return World::Current().Service<ScreenData>();
}

// An area at x 1200, 100 wide, on a 1080 wide screen gets both edges at 1080 and so a width of 0.
Rect ClipToScreen(Rect area, const ScreenData& data) {
    const float xMin = std::clamp(area.XMin(), 0.0f, static_cast<float>(data.width));
    const float yMin = std::clamp(area.YMin(), 0.0f, static_cast<float>(data.height));
    // The lower bound is the clipped xMin, so the width cannot come out negative.
    const float xMax = std::clamp(area.XMax(), xMin, static_cast<float>(data.width));
    const float yMax = std::clamp(area.YMax(), yMin, static_cast<float>(data.height));
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace

int Screen::Width() {
    return Data().width;
}
int Screen::Height() {
    return Data().height;
}
float Screen::Dpi() {
    return Data().dpi;
}
Rect Screen::SafeArea() {
    return Data().safeArea;
}
bool Screen::FullScreen() {
    return Data().fullScreen;
}
int Screen::SleepTimeout() {
    return Data().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    Data().sleepTimeout = timeout;
}

Resolution Screen::CurrentResolution() {
    const ScreenData& data = Data();
    return {data.width, data.height, data.refreshRate};
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Also keeps the stored size at 1 or more, so the divisions below never divide by zero.
    if (width < 1 || height < 1) {
        Log::Error(
            fmt::format("Screen::SetResolution: {} x {} is not a valid resolution; the "
                        "screen stays {} x {}",
                        width, height, Width(), Height()));
        return;
    }
    ScreenData& data = Data();
    // Taken before the stored size is overwritten. Going from 1080 x 1920 to 540 x 960 gives 0.5
    // both ways, so an area at y 100 with height 1720 moves to y 50 with height 860.
    const float sx = static_cast<float>(width) / static_cast<float>(data.width);
    const float sy = static_cast<float>(height) / static_cast<float>(data.height);
    const Rect area = data.safeArea;
    data.safeArea = {area.x * sx, area.y * sy, area.width * sx, area.height * sy};
    data.width = width;
    data.height = height;
    data.fullScreen = fullScreen;
}

void Screen::SetDpi(float dpi) {
    Data().dpi = dpi;
}

void Screen::SetSafeArea(Rect area) {
    ScreenData& data = Data();
    data.safeArea = ClipToScreen(area, data);
}

void Screen::SetRefreshRate(int hertz) {
    Data().refreshRate = hertz;
}

}  // namespace engine
