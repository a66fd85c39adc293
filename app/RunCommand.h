#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/GameSetup.h"

namespace CLI {
class App;
}

namespace frostline {

struct RunOptions {
    std::string scene = "Game";
    int frames = 60;
    float frameTime = 1.0f / 60.0f;
    // The world's random source; unset, it is seeded from the system.
    std::optional<std::uint32_t> seed;
    SetupOptions setup;
    // "WxH,MB", or empty for this machine's own facts.
    std::string device;
    // A file for the JSON lines of every bus record and log line; empty for none.
    std::string trace;
};

// `frostline run`: loads a scene headless, steps it and prints the log.
void AddRunCommand(CLI::App& app, RunOptions& options);
int Run(const RunOptions& options);

}  // namespace frostline
