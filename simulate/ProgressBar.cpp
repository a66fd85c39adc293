/*
 * Turns a snapshot of a run's progress into one line of text and decides when and how that line
 * reaches the stream. A terminal gets a redraw on every call, while a log gets a new line only
 * when the tenth of finished players changes. The object remembers the last tenth shown and
 * whether a terminal line is still open, which the closing call then ends.
 */
#include "simulate/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <fmt/format.h>

namespace simulate {
namespace {

constexpr int kBarWidth = 20;

std::string Duration(double seconds) {
    // Rounds up, so 0.2 seconds left reads 0:01 rather than 0:00; 3725 seconds read 1:02:05.
    const auto whole = static_cast<long long>(std::ceil(seconds));
    if (whole >= 3600) {
        return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
    }
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

std::string ProgressText(const SimulationProgress& progress) {
    const double share =
        progress.players > 0 ? static_cast<double>(progress.playersDone) / progress.players : 1.0;
    // With 250 of 1000 players done, 0.25 * 20 fills 5 cells. The clamp keeps the repeat counts of
    // both strings from going negative.
    const int filled = std::clamp(static_cast<int>(share * kBarWidth), 0, kBarWidth);
    std::string text =
        fmt::format("[{}{}] {}/{} players", std::string(filled, '#'),
                    std::string(kBarWidth - filled, '-'), progress.playersDone, progress.players);
    // Both divisions below need a rate above zero.
    if (progress.levelsDone == 0 || progress.seconds <= 0.0) {
        return text + "  starting";
    }
    const double rate = static_cast<double>(progress.levelsDone) / progress.seconds;
    text += fmt::format("  {:.0f} levels/s", rate);
    const std::int64_t left = std::max<std::int64_t>(progress.levels - progress.levelsDone, 0);
    // Goes by players, not levels, so a run that ends below its planned level count still reads as
    // done.
    if (progress.playersDone < progress.players) {
        text += fmt::format("  {} left", Duration(static_cast<double>(left) / rate));
    } else {
        text += fmt::format("  done in {}", Duration(progress.seconds));
    }
    return text;
}

ProgressBar::ProgressBar(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}

void ProgressBar::Show(const SimulationProgress& progress) {
    if (terminal_) {
        // Back to the start of the line, and clear what the last drawing left.
        out_ << "\r\033[K" << ProgressText(progress);
        open_ = true;
    } else {
        // Integer division: 349 of 1000 gives 3, and 350 gives 3 too, so no second line. The first
        // call prints even at 0, because the remembered tenth starts at -1.
        const int tenths = progress.players > 0 ? progress.playersDone * 10 / progress.players : 10;
        if (tenths == shownTenths_) {
            return;
        }
        shownTenths_ = tenths;
        out_ << ProgressText(progress) << '\n';
    }
    out_.flush();
}

void ProgressBar::Finish() {
    if (open_) {
        out_ << '\n';
        open_ = false;
    }
}

}  // namespace simulate
