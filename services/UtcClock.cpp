/*
 * Returns the fixed time if one is set, otherwise the system clock rounded down to whole seconds.
 */
#include "services/UtcClock.h"

namespace VarnLibrary {

UtcClock::TimePoint UtcClock::Now() const {
    if (fixed_) {
        return *fixed_;
    }
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

}  // namespace VarnLibrary
