/*
 * A self-contained Mersenne Twister whose draws go through random_draw, so an explicit seed
 * repeats the same numbers without touching the world's RandomState.
 */
#include "engine/math/SystemRandom.h"

#include <chrono>
#include <cstdint>

#include "engine/math/RandomDraw.h"

namespace engine {

SystemRandom::SystemRandom() {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // seed_seq keeps 32 bits per value, so the tick count goes in as two halves.
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seed);
}

// Negative seeds wrap modulo 2^32: -1 becomes 4294967295.
SystemRandom::SystemRandom(int seed) : engine_(static_cast<std::uint32_t>(seed)) {}

int SystemRandom::Next(int maxExclusive) {
    return Next(0, maxExclusive);
}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
    return random_draw::IntInRange(engine_, minInclusive, maxExclusive);
}

double SystemRandom::NextDouble() {
    return random_draw::UnitHalfOpen(engine_);
}

}  // namespace engine
