#pragma once

namespace engine {

// What a tween animates: reads its start values when the tween starts and writes the value
// for a given progress.
class TweenDriver {
  public:
    virtual ~TweenDriver() = default;

    virtual void Capture() = 0;
    // progress: the eased fraction of one cycle (outside [0, 1] for overshooting eases);
    // increments: the number of finished cycles of an incremental loop, else 0.
    virtual void Apply(float progress, int increments) = 0;
};

}  // namespace engine
