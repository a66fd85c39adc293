#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/rx/Disposable.h"

namespace engine {

class World;

// Runs the time-based parts of streams once per frame, after Update: timers and delays on
// scaled game time, frame delays and every-frame streams. Work scheduled during a step waits
// for the next step, so a zero timer never fires inside the call that made it.
class StreamScheduler {
  public:
    explicit StreamScheduler(World& world) : world_(world) {}

    Disposable AtGameTime(double time, std::function<void()> action);
    Disposable AfterSeconds(float seconds, std::function<void()> action);
    Disposable AtFrame(std::int64_t frame, std::function<void()> action);
    Disposable EveryStep(std::function<void()> action);
    void Tick();

    std::size_t PendingCount() const { return entries_.size(); }

  private:
    enum class Kind { GameTime, Frame, Every };
    struct Entry {
        Kind kind = Kind::Every;
        double time = 0.0;
        std::int64_t frame = 0;
        std::function<void()> action;
        bool cancelled = false;
        // The handle given out, marked disposed once a one-shot entry has fired.
        Disposable handle;
    };

    Disposable Add(Kind kind, double time, std::int64_t frame, std::function<void()> action);

    World& world_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
