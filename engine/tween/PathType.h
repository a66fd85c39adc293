#pragma once

namespace engine {

// The curve a path tween draws through its points.
enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth spline passing through every point
};

}  // namespace engine
