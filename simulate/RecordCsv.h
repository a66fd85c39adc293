#pragma once

#include <string>
#include <vector>

#include "simulate/PlayerRecord.h"

namespace simulate {

// The rows of levels.csv (one per player and level) and players.csv (one per player), and
// reading them back: what a merge of shards starts from.

std::string LevelsHeader();
std::string LevelLine(int player, const LevelRow& row);
struct NumberedLevel {
    int player = 0;
    LevelRow row;
};
// Throws std::invalid_argument naming the column that is missing or not a number.
NumberedLevel ParseLevel(const std::vector<std::string>& fields);

std::string PlayersHeader();
// Everything but the player's number, seed, bot and why it was stuck is summed up from its
// levels.
std::string PlayerLine(const PlayerRecord& player);
// The player's number, seed, bot and stuck reason; no levels. Throws std::invalid_argument.
PlayerRecord ParsePlayer(const std::vector<std::string>& fields);

}  // namespace simulate
