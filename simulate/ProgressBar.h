#pragma once

#include <iosfwd>
#include <string>

#include "simulate/Simulation.h"

namespace simulate {

// "[#######-------------]  350/1000 players  2,140 levels/s  0:18 left"
std::string ProgressText(const SimulationProgress& progress);

// The progress of a run on the console: redrawn in place on a terminal; otherwise one line at
// every tenth of the players, for logs.
class ProgressBar {
  public:
    ProgressBar(std::ostream& out, bool terminal);

    void Show(const SimulationProgress& progress);
    // Ends a line left open on the terminal.
    void Finish();

  private:
    std::ostream& out_;
    bool terminal_;
    bool open_ = false;
    int shownTenths_ = -1;
};

}  // namespace simulate
