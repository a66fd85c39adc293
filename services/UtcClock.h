#pragma once

#include <chrono>
#include <optional>

namespace VarnLibrary {

// The universal time of one world: the system clock, or a fixed time that tests and replays set.
class UtcClock {
  public:
    using TimePoint = std::chrono::sys_seconds;

    TimePoint Now() const;
    void Set(TimePoint now) { fixed_ = now; }

  private:
    std::optional<TimePoint> fixed_;
};

}  // namespace VarnLibrary
