#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/GameSetup.h"

namespace CLI {
class App;
}

namespace frostline {

// A headless session of the game played by a bot: `frostline play` without a window.
struct BotPlayOptions {
    int levels = 3;
    std::string bot = "human";
    std::string shop = "none";
    // Unset: drawn from the system, and written to a record.
    std::optional<std::uint32_t> seed;
    bool json = false;
    std::string trace;
    std::string record;
    double levelTimeLimit = 600.0;
};

void AddBotPlayOptions(CLI::App& command, BotPlayOptions& options);
// Whether an option of bot play was given (--trace aside, which a window's play takes too).
bool BotPlayAsked(const CLI::App& command);

// Plays the levels; a progress line per level on stderr, then the levels on stdout. 0 when
// every level ended, 1 when one could not end in time, 2 on an error.
int PlayWithBot(const BotPlayOptions& options, const SetupOptions& setup);

}  // namespace frostline
