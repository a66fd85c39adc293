#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace VarnLibrary {

// The retention event for the whole hours since the first launch: "d1_retained" from one day,
// "d3_retained" from three, "d7_retained" from seven, "d14_retained" from fourteen; none before
// the first day (or for a first launch in the future, after a clock change).
std::optional<std::string_view> RetentionEventFor(std::chrono::hours sinceFirstLaunch);

}  // namespace VarnLibrary
