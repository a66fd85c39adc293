#pragma once

#include <functional>
#include <vector>

namespace engine {
class World;
}

namespace frontend {

// An input event with the real time it happened at (seconds, the frame clock's time base).
struct TimedInput {
    double time = 0.0;
    std::function<void()> deliver;
};

// Advances a world through one display frame with the frame's input.
//
// By default every input of the frame reaches the world before the frame runs, so the game
// sees a press at the time of the frame that handles it, as on a phone: the timing code
// counts frame times and a press lands on a frame boundary.
//
// Judging at input time instead splits the frame at each input: the world runs up to the
// input's own timestamp, takes the input in a frame of its own, and runs on to the frame's
// end, so frame-counted timing sees the press when it happened. The cost is an extra world
// frame for every input.
class FrameStepper {
  public:
    explicit FrameStepper(bool judgeAtInputTime) : judgeAtInputTime_(judgeAtInputTime) {}

    // Starts the clock: the first frame runs from this time.
    void Start(double now) { last_ = now; }
    // Runs the world from the previous frame's end to `now` with these inputs (in time order).
    void Frame(engine::World& world, double now, std::vector<TimedInput>& inputs);

  private:
    bool judgeAtInputTime_;
    double last_ = 0.0;
};

}  // namespace frontend
