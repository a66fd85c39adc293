#pragma once

#include <cstdint>

namespace engine {

// The current thread's world clock, in the familiar engine's terms. Inside FixedUpdate,
// DeltaTime() is the fixed step.
class Time {
  public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float SmoothDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Game time since the world started (scaled).
    static float GameTime();
    static float UnscaledTime();
    static float FixedTime();
    static std::int64_t FrameCount();
};

}  // namespace engine
