#include "frontend/input/FrameStepper.h"

#include <algorithm>

#include "engine/loop/World.h"

namespace frontend {
namespace {

// Inputs closer together than this share a world frame.
constexpr double kShortestSplit = 1e-4;

}  // namespace

void FrameStepper::Frame(engine::World& world, double now, std::vector<TimedInput>& inputs) {
    if (judgeAtInputTime_) {
        std::stable_sort(inputs.begin(), inputs.end(),
                         [](const TimedInput& a, const TimedInput& b) { return a.time < b.time; });
        for (TimedInput& input : inputs) {
            // The frame keeps a last piece of its own, in which the final input is taken.
            const double at = std::min(input.time, now - kShortestSplit);
            if (at - last_ >= kShortestSplit) {
                world.Step(static_cast<float>(at - last_));
                last_ = at;
            }
            input.deliver();
        }
    } else {
        for (TimedInput& input : inputs) {
            input.deliver();
        }
    }
    inputs.clear();
    world.Step(static_cast<float>(std::max(now - last_, 0.0)));
    last_ = now;
}

}  // namespace frontend
