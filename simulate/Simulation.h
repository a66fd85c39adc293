#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "session/ShopPolicy.h"
#include "simulate/Gnuplot.h"
#include "simulate/PlayerSetup.h"
#include "simulate/Shard.h"

namespace simulate {

struct SimulationOptions {
    int players = 1000;
    int levels = 20;
    BotChoice bots = BotChoice::Human;
    session::ShopPolicy shop = session::ShopPolicy::Greedy;
    std::uint64_t seed = 1;
    // Worker threads, one world each; 0: one per core.
    int threads = 0;
    Shard shard;
    std::filesystem::path out = "simulation";
    // Empty: the content found from the working directory.
    std::filesystem::path assets;
};

// How far a run has come, for a progress bar.
struct SimulationProgress {
    int playersDone = 0;
    int players = 0;
    std::int64_t levelsDone = 0;
    std::int64_t levels = 0;
    double seconds = 0.0;
};

struct SimulationResult {
    int players = 0;
    int stuckPlayers = 0;
    std::int64_t levels = 0;
    int threads = 0;
    double seconds = 0.0;
    PlotOutcome plots;
    // The games' warnings and errors, counted.
    std::vector<std::string> gameLog;
};

// Plays the shard's players, each a whole game on its own world, spread over worker threads,
// and writes the result files into options.out. The options, the content and the output
// folder are checked first: bad ones throw std::invalid_argument (options) or
// std::runtime_error (content, folder) before any player plays. progress is called on this
// thread a few times a second.
SimulationResult Simulate(const SimulationOptions& options,
                          const std::function<void(const SimulationProgress&)>& progress = {});

// The worker threads a run of these options uses.
int ThreadsFor(const SimulationOptions& options);

}  // namespace simulate
