/*
 * Reads and adjusts the clock of the thread's current world, so a world must exist before a call.
 * Delta and game time switch to their fixed-step values while a fixed step runs, which lets the
 * same code work in either kind of update.
 */
#include "engine/loop/Time.h"

#include <algorithm>

#include "engine/loop/World.h"

namespace engine {
namespace {

Clock& CurrentClock() {
    return World::Current().GetClock();
}

}  // namespace

float Time::DeltaTime() {
    const Clock& clock = CurrentClock();
    return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return CurrentClock().unscaledDeltaTime;
}
float Time::SmoothDeltaTime() {
    return CurrentClock().smoothDeltaTime;
}
float Time::FixedDeltaTime() {
    return CurrentClock().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step positive and above the clock tolerance; the world's fixed-step loop
    // could not end with a step of 0.
    CurrentClock().fixedDeltaTime = std::max(seconds, 0.0001f);
}
float Time::MaximumDeltaTime() {
    return CurrentClock().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    CurrentClock().maximumDeltaTime = seconds;
}
float Time::TimeScale() {
    return CurrentClock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, which holds game time, so it never runs backwards.
    CurrentClock().timeScale = std::max(scale, 0.0f);
}
float Time::GameTime() {
    const Clock& clock = CurrentClock();
    return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.time);
}
float Time::UnscaledTime() {
    return static_cast<float>(CurrentClock().unscaledTime);
}
float Time::FixedTime() {
    return static_cast<float>(CurrentClock().fixedTime);
}
std::int64_t Time::FrameCount() {
    return CurrentClock().frameCount;
}

}  // namespace engine
