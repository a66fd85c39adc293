/*
 * Joins an event name and its parameters into one info log line, such as "analytics level_started
 * level=3" for a parameter level of 3.
 */
#include "gameplay/LevelAnalytics.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace LevelAnalytics {

void Send(std::string_view eventName, const Parameters& parameters) {
    std::string line = fmt::format("analytics {}", eventName);
    for (const auto& [name, value] : parameters) {
        line += fmt::format(" {}={}", name, value);
    }
    engine::Log::Info(line);
}

}  // namespace LevelAnalytics
