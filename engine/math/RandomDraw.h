#pragma once

#include <cstdint>
#include <random>

// Maps raw 32-bit generator output onto ranges. Written out by hand rather than with the
// standard distributions, whose output differs between standard libraries, so a seed gives the
// same sequence everywhere.
namespace engine::random_draw {

// In [minInclusive, maxExclusive); minInclusive when the range is empty.
inline int IntInRange(std::mt19937& generator, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    const std::uint64_t offset = (static_cast<std::uint64_t>(generator()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(offset));
}

// In [0, 1], both ends included.
inline double UnitClosed(std::mt19937& generator) {
    return static_cast<double>(generator()) / 4294967295.0;
}

// In [0, 1).
inline double UnitHalfOpen(std::mt19937& generator) {
    return static_cast<double>(generator()) / 4294967296.0;
}

}  // namespace engine::random_draw
