#pragma once

#include <deque>
#include <functional>

#include "services/EventData.h"

namespace VarnLibrary {

// The events one service has not taken yet, in the order they were sent.
class EventQueue {
  public:
    // Whether the service took the event (sent, or dropped for good); false leaves it queued.
    using Delivery = std::function<bool(const EventData&)>;

    void Push(EventData event) { events_.push_back(std::move(event)); }

    // Offers the events in order and stops at the first one refused, which keeps its place
    // with every event behind it: nothing is lost, sent twice or overtaken. Events queued by a
    // delivery join the same flush.
    void Flush(const Delivery& deliver);

    const std::deque<EventData>& Events() const { return events_; }

  private:
    std::deque<EventData> events_;
    bool flushing_ = false;
};

}  // namespace VarnLibrary
