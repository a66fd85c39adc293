#pragma once

#include <string>
#include <vector>

class Player;

namespace validation {

class ContentCheck;

// A skin's player skater, as built for inspection.
struct SkinPlayer {
    // "Aurora skin 0 (Skaters/Aurora)", for messages.
    std::string label;
    const Player* player = nullptr;
};

// The player skater of every skin of every skins catalogue whose template loaded with a Player.
std::vector<SkinPlayer> SkinPlayers(const ContentCheck& check);

}  // namespace validation
