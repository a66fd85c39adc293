#pragma once

#include <iosfwd>

#include "session/LevelSummary.h"

namespace frostline {

// The line a headless play shows for the level under way. On a terminal it is redrawn in place
// as the level goes on and stays when the level ends; otherwise each level gets one plain line
// when it ends.
class PlayProgress {
  public:
    PlayProgress(std::ostream& out, bool terminal, int levels);

    void Show(const session::LevelSummary& level, bool ended);
    // Ends a line left open on the terminal.
    void Finish();

  private:
    std::ostream& out_;
    bool terminal_;
    int levels_;
    int ended_ = 0;
    bool open_ = false;
};

}  // namespace frostline
