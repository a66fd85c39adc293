#pragma once

#include <random>

namespace engine {

// An independent generator for code that wants its own time-seeded source rather than the
// engine's global one.
class SystemRandom {
  public:
    // Seeded from the clock.
    SystemRandom();
    explicit SystemRandom(int seed);

    // In [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // In [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // In [0, 1).
    double NextDouble();

  private:
    std::mt19937 engine_;
};

}  // namespace engine
