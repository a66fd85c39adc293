#pragma once

#include <cstdint>

namespace frostline {

// Logs every record published on the game's event bus ("published ActivityStart"), so a
// headless run shows what the game did. Ends when destroyed.
class EventTrace {
  public:
    EventTrace();
    ~EventTrace();
    EventTrace(const EventTrace&) = delete;
    EventTrace& operator=(const EventTrace&) = delete;

  private:
    std::uint64_t handler_;
};

}  // namespace frostline
