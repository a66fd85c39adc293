#include "services/EventQueue.h"

namespace VarnLibrary {

void EventQueue::Flush(const Delivery& deliver) {
    if (flushing_) {
        return;  // the flush already running reaches the new event in its turn
    }
    struct FlushingScope {
        bool& flag;
        explicit FlushingScope(bool& f) : flag(f) { flag = true; }
        ~FlushingScope() { flag = false; }
    } scope(flushing_);
    // A deque keeps the front element in place while a delivery queues more behind it.
    while (!events_.empty() && deliver(events_.front())) {
        events_.pop_front();
    }
}

}  // namespace VarnLibrary
