/*
 * Draws one progress line per level from repeated calls to Show. A count of ended levels gives the
 * position, and a flag remembers whether the terminal's cursor is still on an unfinished line,
 * which Finish then ends.
 */
#include "app/PlayProgress.h"

#include <ostream>

#include <fmt/format.h>

#include "app/LevelReport.h"

namespace frostline {

PlayProgress::PlayProgress(std::ostream& out, bool terminal, int levels)
    : out_(out), terminal_(terminal), levels_(levels) {}

void PlayProgress::Show(const session::LevelSummary& level, bool ended) {
    if (!terminal_ && !ended) {
        return;
    }
    const session::MoveGrades grades = level.Total();
    // The level under way is one more than those ended: with none ended of 3 it shows "[1/3]", and
    // the count rises only after its last drawing.
    const std::string line =
        fmt::format("[{}/{}] level {} {} {}: {}  coins {}  x{}{}", ended_ + 1, levels_, level.level,
                    level.kind, level.stage, GradesText(grades), level.coins, level.Multiplier(),
                    ended ? fmt::format("  {:.1f}s, done", level.gameSeconds) : "");
    if (terminal_) {
        // Back to the start of the line, and clear what the last drawing left.
        out_ << "\r\033[K" << line;
        open_ = true;
    } else {
        out_ << line;
    }
    if (ended) {
        out_ << '\n';
        open_ = false;
        ++ended_;
    }
    // A line without a newline could otherwise stay in the buffer and not appear while the level
    // runs.
    out_.flush();
}

void PlayProgress::Finish() {
    if (open_) {
        out_ << '\n';
        open_ = false;
    }
}

}  // namespace frostline
