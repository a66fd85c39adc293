/*
 * Turns a screen size into one scale factor, a fixed one or one derived from a reference
 * resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) {
        return scaleFactor_;
    }
    // Guards the divisions below against a zero or negative reference side.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) {
        return 1.0f;
    }
    const float widthScale = screenSize.x / referenceResolution_.x;
    const float heightScale = screenSize.y / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(widthScale, heightScale);
        case ScreenMatchMode::Shrink:
            return std::max(widthScale, heightScale);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = Mathf::Clamp01(matchWidthOrHeight_);
    // Blending logarithms balances doubling and halving: scales 2 and 0.5 at match 0.5 give 1.
    return std::exp2(Mathf::Lerp(std::log2(widthScale), std::log2(heightScale), match));
}

}  // namespace engine
