#pragma once

#include <cstdint>

namespace engine {

// Slack for comparisons against the game clock, so that a wait of 0.5 s over frames of 0.02 s
// ends after exactly 25 frames despite float rounding of the frame times.
inline constexpr double kClockTolerance = 1e-5;

// The frame clock of one world. Game time is scaled and capped; unscaled time is real time.
struct Clock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
