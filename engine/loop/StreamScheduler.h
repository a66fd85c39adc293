#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Subscription.h"

namespace engine {

class World;

// Runs the time-based parts of streams once per frame, after Update: timers and delays on
// scaled game time, frame delays and every-frame actions. Work scheduled during a step waits
// for the next step, so a zero timer never fires inside the call that made it. Each action
// lives as long as the subscription it returns: dropping the subscription cancels it.
class StreamScheduler {
  public:
    explicit StreamScheduler(World& world) : world_(world) {}
    StreamScheduler(const StreamScheduler&) = delete;
    StreamScheduler& operator=(const StreamScheduler&) = delete;

    Subscription AtGameTime(double time, std::function<void()> action);
    Subscription AfterSeconds(float seconds, std::function<void()> action);
    Subscription AtFrame(std::int64_t frame, std::function<void()> action);
    Subscription EveryStep(std::function<void()> action);
    // An action owned by the scheduler itself, for work that belongs to the world rather than
    // to a component (an asynchronous load): it runs once at that frame, or ends with the world.
    void PostAtFrame(std::int64_t frame, std::function<void()> action);
    void Tick();

    std::size_t PendingCount() const;

  private:
    enum class Kind { GameTime, Frame, Every };
    struct Entry final : Connection {
        Kind kind = Kind::Every;
        double time = 0.0;
        std::int64_t frame = 0;
        std::function<void()> action;
        bool cancelled = false;

        // The action stays until the entry is removed after a step: it may be running now.
        void Disconnect() override { cancelled = true; }
        bool Connected() const override { return !cancelled; }
    };

    std::shared_ptr<Entry> Add(Kind kind, double time, std::int64_t frame,
                               std::function<void()> action);
    Subscription Subscribe(Kind kind, double time, std::int64_t frame,
                           std::function<void()> action);

    World& world_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
