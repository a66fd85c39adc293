#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The state of one random sequence. Each World owns one and makes it the thread's current
// sequence while the world is current, so Random's static calls draw from the current game's
// sequence and a seeded game replays identically whatever else runs in the process.
class RandomState {
  public:
    // Seeded from the system's entropy, like a normal game launch.
    RandomState();
    explicit RandomState(std::uint32_t seed) : generator_(seed) {}

    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    std::mt19937& Generator() { return generator_; }

    // The thread's current sequence; throws std::logic_error when no world installed one.
    static RandomState& Current();
    // Makes state (or none) the thread's current sequence.
    static void Install(RandomState* state);

  private:
    std::mt19937 generator_;
};

}  // namespace engine
