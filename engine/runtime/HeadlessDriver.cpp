/*
 * Drives a world by hand: input is injected into the world's InputState and game time moves when a
 * step method, or Press, steps the world. The pointer and key methods therefore only queue work
 * for a later step, while Press goes through PressPath and steps the frame itself.
 */
#include "engine/runtime/HeadlessDriver.h"

#include "engine/input/InputState.h"
#include "engine/math/Random.h"

namespace engine {

HeadlessDriver::HeadlessDriver() : HeadlessDriver(Options{}) {}

HeadlessDriver::HeadlessDriver(Options options) : options_(options) {
    // The world member is already built at this point; without a seed the random state is left
    // alone.
    if (options_.seed) {
        Random::InitState(*options_.seed);
    }
    world_.Service<InputState>();
}

bool HeadlessDriver::LoadScene(const std::string& name) {
    return world_.LoadSceneNow(name);
}

void HeadlessDriver::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        world_.Step(options_.frameTime);
    }
}

void HeadlessDriver::StepSeconds(float seconds) {
    double elapsed = 0.0;
    // The tolerance counts as time already passed, so a sum that rounding left just short of the
    // target does not cost an extra frame.
    while (elapsed + kClockTolerance < seconds) {
        world_.Step(options_.frameTime);
        elapsed += options_.frameTime;
    }
}

void HeadlessDriver::PointerDown(Vector2 position) {
    world_.Service<InputState>().InjectPointerDown(position);
}
void HeadlessDriver::PointerMove(Vector2 position) {
    world_.Service<InputState>().InjectPointerMove(position);
}
void HeadlessDriver::PointerUp(Vector2 position) {
    world_.Service<InputState>().InjectPointerUp(position);
}

void HeadlessDriver::Tap(Vector2 position) {
    PointerDown(position);
    StepFrames(1);
    // The release is only injected; the caller must step once more for the world to handle it.
    // PressKey ends the same way.
    PointerUp(position);
}

PressResult HeadlessDriver::Press(std::string_view pathOrLabel) {
    return PressPath::Press(world_, pathOrLabel, options_.frameTime);
}

void HeadlessDriver::KeyDown(KeyCode key) {
    world_.Service<InputState>().InjectKeyDown(key);
}
void HeadlessDriver::KeyUp(KeyCode key) {
    world_.Service<InputState>().InjectKeyUp(key);
}

void HeadlessDriver::PressKey(KeyCode key) {
    KeyDown(key);
    StepFrames(1);
    KeyUp(key);
}

}  // namespace engine
