#pragma once

#include <string>
#include <vector>

#include "simulate/Simulation.h"

namespace CLI {
class App;
}

namespace frostline {

struct SimulateOptions {
    simulate::SimulationOptions run;
    std::string bot = "human";
    std::string shop = "greedy";
    std::string shard = "0/1";
    // `simulate merge DIR... --out DIR`
    std::vector<std::string> mergeFolders;
    std::string mergeOut = "simulation";
    bool merge = false;
};

// `frostline simulate`: many bots play the game in parallel and the result goes to a folder;
// `frostline simulate merge` combines the folders of a run's shards. 0 when the files are
// written, 2 on bad input or an error (before any work when it can be told in advance).
void AddSimulateCommand(CLI::App& app, SimulateOptions& options);
int Simulate(const SimulateOptions& options);

}  // namespace frostline
