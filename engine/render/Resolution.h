#pragma once

#include <string>

namespace engine {

// A display mode: size in pixels and refresh rate in hertz.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    // "1080 x 1920 @ 60Hz", the familiar engine's text for a resolution.
    std::string ToString() const;
};

constexpr bool operator==(const Resolution& a, const Resolution& b) {
    return a.width == b.width && a.height == b.height && a.refreshRate == b.refreshRate;
}

}  // namespace engine
