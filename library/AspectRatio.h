#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace VarnLibrary {

// Screen shape classes, named by their long side to short side ratio; _19_5x9 stands for every
// screen at least twice as long as it is wide.
enum class AspectRatio : std::int32_t {
    _19_5x9 = 0,
    _16x9 = 1,
    _5x3 = 2,
    _16x10 = 3,
    _3x2 = 4,
    _4x3 = 5,
};

// Every class with its name, for content and log lines.
const std::vector<std::pair<std::string, AspectRatio>>& AspectRatioNames();
std::string ToString(AspectRatio ratio);

}  // namespace VarnLibrary
