#include "library/ResolutionManager.h"

#include "engine/render/Screen.h"

namespace VarnLibrary {

AspectRatio ResolutionManager::CurrentAspectRatio() {
    const float x =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // The ratio is a float but the bounds 1.7 and 0.63 are doubles: 1.7f counts as 16:9 and
    // 0.63f (just below 0.63) still does too.
    const double ratio = x;
    if (x > 1.0f) {
        if (x >= 2.0f) {
            return AspectRatio::_19_5x9;
        }
        return ratio >= 1.7 ? AspectRatio::_16x9 : AspectRatio::_4x3;
    }
    if (x <= 0.5f) {
        return AspectRatio::_19_5x9;
    }
    return ratio <= 0.63 ? AspectRatio::_16x9 : AspectRatio::_4x3;
}

}  // namespace VarnLibrary
