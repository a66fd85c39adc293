#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "session/ShopPolicy.h"
#include "simulate/PlayerRecord.h"
#include "simulate/PlayerSetup.h"

namespace engine {
class ParsedFiles;
}

namespace simulate {

// What every player of a simulation shares.
struct PlaySettings {
    int levels = 1;
    session::ShopPolicy shop = session::ShopPolicy::None;
    // Empty: the content found from the working directory.
    std::filesystem::path assets;
    // The run's players read the same content: it is parsed once for all of them.
    std::shared_ptr<engine::ParsedFiles> parsedFiles;
};

// One player's whole game, on a fresh save in memory and a world of its own on this thread:
// the real scene and screens, played by the player's bot. levelEnded hears of each level the
// moment it ends. Throws std::runtime_error when the game cannot start (content that does not
// load).
PlayerRecord PlayPlayer(const PlayerSetup& player, const PlaySettings& settings,
                        const std::function<void()>& levelEnded);

}  // namespace simulate
