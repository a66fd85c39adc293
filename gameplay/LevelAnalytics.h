#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The level events for the social SDK: "level_started" and "level_complete" with named integer
// parameters, in insertion order. Until the analytics facade sends them, they are written to
// the log (info) so a run's trace shows them.
namespace LevelAnalytics {

using Parameters = std::vector<std::pair<std::string, int>>;

void Send(std::string_view eventName, const Parameters& parameters);

}  // namespace LevelAnalytics
