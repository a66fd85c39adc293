#pragma once

#include <filesystem>
#include <fstream>

#include "simulate/Gnuplot.h"
#include "simulate/PlayerRecord.h"
#include "simulate/RunInfo.h"
#include "simulate/Summary.h"

namespace simulate {

// The files of one simulation's result in a folder: levels.csv and players.csv, row by row as
// players are added in order of their numbers, then summary.json, the plots and index.html.
// Nothing in them depends on the time or on the threads that played.
class SimulationOutput {
  public:
    // Creates the folder and opens the row files, so a folder that cannot be written fails
    // here, before anyone plays. Throws std::runtime_error naming the path.
    SimulationOutput(std::filesystem::path folder, RunInfo run);

    void Add(const PlayerRecord& player);
    // Writes the rest; the plots may be missing (see the outcome), everything else is there.
    // Throws std::runtime_error when a file could not be written.
    PlotOutcome Finish();
    int StuckPlayers() const { return stuckPlayers_; }

  private:
    std::filesystem::path folder_;
    RunInfo run_;
    std::ofstream levels_;
    std::ofstream players_;
    SummaryBuilder summary_;
    int stuckPlayers_ = 0;
};

}  // namespace simulate
