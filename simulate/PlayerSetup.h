#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "session/BotProfile.h"

namespace simulate {

// How a simulation's players play: all with one bot, or a mix of players of every skill.
enum class BotChoice { Perfect, Human, Novice, Mix };

std::string_view ToString(BotChoice choice);
std::optional<BotChoice> ParseBotChoice(std::string_view name);

// Everything that makes one simulated player differ from the next. It depends on the
// simulation's seed and the player's number alone, so a player plays the same game whichever
// thread, shard or machine runs it.
struct PlayerSetup {
    int number = 0;
    std::uint32_t seed = 0;
    session::BotKind bot = session::BotKind::Human;
    // The universal time the player's game sees (retention events read it).
    std::chrono::sys_seconds utcTime;
};

PlayerSetup SetUpPlayer(std::uint64_t simulationSeed, BotChoice bots, int number);

}  // namespace simulate
