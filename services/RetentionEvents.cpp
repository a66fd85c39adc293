/*
 * Picks the retention event for an elapsed time from a fixed table.
 */
#include "services/RetentionEvents.h"

namespace VarnLibrary {

std::optional<std::string_view> RetentionEventFor(std::chrono::hours sinceFirstLaunch) {
    struct Threshold {
        int days;
        std::string_view event;
    };
    // Longest first, as the first threshold reached wins: 80 hours miss 336 and 168 but reach 72,
    // giving "d3_retained".
    static constexpr Threshold kThresholds[] = {
        {14, "d14_retained"}, {7, "d7_retained"}, {3, "d3_retained"}, {1, "d1_retained"}};
    for (const Threshold& threshold : kThresholds) {
        if (sinceFirstLaunch >= std::chrono::hours(24 * threshold.days)) {
            return threshold.event;
        }
    }
    return std::nullopt;
}

}  // namespace VarnLibrary
