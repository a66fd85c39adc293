/*
 * Turns the summary into four plots by writing a data file for each and one script that draws them
 * all, then has gnuplot run it. Each plot function returns a PlotSource, whose commands name the
 * data file that DrawPlots writes for it. The whole script runs in one gnuplot session and each
 * plot is drawn once per terminal, so a setting made for one drawing lasts until it is changed or
 * undone.
 */
#include "simulate/Plots.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace simulate {
namespace {

// The order must match the sources array in DrawPlots, which is paired with this one by index. A
// name is also the stem of the data and image files and is spelled out in the plot commands, so
// rename it in both places.
constexpr std::array<PlotInfo, 4> kPlots = {{
    {"balance", "Wallet balance after each level"},
    {"first-unlock", "Level of the first unlock"},
    {"upgrades", "Upgrade levels after each level"},
    {"multiplier-by-stage", "Multiplier reached, by stage"},
}};

constexpr const char* kScript = "plots.gp";
constexpr int kLevelsWithTics = 25;

struct Terminal {
    const char* extension;
    const char* setting;
};
constexpr std::array<Terminal, 2> kTerminals = {{
    {"png", "pngcairo size 960,540 font 'DejaVu Sans,11'"},
    {"svg", "svg size 960,540 font 'DejaVu Sans,11' background rgb 'white'"},
}};

// The stream is closed before it is tested, because buffered text may fail only when it is
// flushed. The one test also covers a file that could not be opened, as the stream then stays in a
// failed state.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

// gnuplot reads a quoted header word up to the next quote.
std::string Quoted(std::string text) {
    // Inner double quotes would end the word early, so they become single ones: a "b" c turns into
    // "a 'b' c".
    std::replace(text.begin(), text.end(), '"', '\'');
    return '"' + text + '"';
}

// A frame with a message in place of data that is not there.
std::string NoData(const std::string& message) {
    // gnuplot draws a frame only with something to plot, so this plots the constant -1, which lies
    // outside the 0 to 1 range and stays unseen. The label is removed afterwards so that it does
    // not appear on the next drawing. The message stands in double quotes and must not contain
    // any.
    return fmt::format(
        "set label 1 \"{}\" at graph 0.5, graph 0.5 center\n"
        "plot [0:1][0:1] -1 notitle\n"
        "unset label 1\n",
        message);
}

// Each plot: its data file's text and the gnuplot commands that draw it.
struct PlotSource {
    std::string data;
    std::string commands;
};

PlotSource BalancePlot(const Summary& summary) {
    PlotSource plot;
    plot.data = "# level p10 p25 p50 p75 p90\n";
    for (const LevelSummaryStats& level : summary.levels) {
        const Distribution& balance = level.Of(Metric::Balance);
        // The columns are numbered from 1 in the commands: 1 is the level, 2 to 6 are p10, p25,
        // p50, p75 and p90.
        plot.data += fmt::format("{} {} {} {} {} {}\n", level.level, balance.p10, balance.p25,
                                 balance.p50, balance.p75, balance.p90);
    }
    // The data still holds its heading line here, so the data file is written even when there is
    // nothing to plot.
    if (summary.levels.empty()) {
        plot.commands = NoData("No level was played");
        return plot;
    }
    // Columns 2 and 6 bound the wide band and 3 and 5 the narrow one. They are drawn from widest
    // to narrowest with the median last, so that nothing covers it.
    plot.commands =
        "set xlabel 'Level'\nset ylabel 'Coins'\nset key top left\n"
        "plot 'balance.dat' using 1:2:6 with filledcurves fc rgb '#c6dbef' title '10th to 90th "
        "percentile', \\\n"
        "     '' using 1:3:5 with filledcurves fc rgb '#6baed6' title '25th to 75th "
        "percentile', \\\n"
        "     '' using 1:4 with linespoints lw 2 pt 7 lc rgb '#08306b' title 'median'\n";
    return plot;
}

PlotSource FirstUnlockPlot(const RunInfo& run, const Summary& summary) {
    PlotSource plot;
    plot.data = "# level players\n";
    for (const auto& [level, players] : summary.firstUnlocks) {
        plot.data += fmt::format("{} {}\n", level, players);
    }
    const std::string never =
        fmt::format("{} of {} players unlocked nothing", summary.neverUnlocked, summary.players);
    if (summary.firstUnlocks.empty()) {
        plot.commands = NoData(never);
        return plot;
    }
    // The range ends half a level beyond the outer boxes: for 20 levels it is 0.5 to 20.5, which
    // holds the box of level 1, from 0.6 to 1.4, in full. The offset leaves room above the boxes
    // for the label. The last line undoes the label, offsets, ranges and key for the drawings that
    // follow.
    plot.commands = fmt::format(
        "set xlabel 'Level'\nset ylabel 'Players'\nset key off\n"
        "set label 1 '{}' at graph 0.02, graph 0.94 left\nset offsets 0, 0, graph 0.15, 0\n"
        "set style fill solid 0.8 border -1\nset boxwidth 0.8\nset yrange [0:*]\n"
        "set xrange [0.5:{}.5]\n"
        "plot 'first-unlock.dat' using 1:2 with boxes lc rgb '#31a354'\n"
        "unset label 1\nset offsets 0, 0, 0, 0\nset xrange [*:*]\nset yrange [*:*]\nset key on\n",
        never, run.levels);
    return plot;
}

PlotSource UpgradesPlot(const Summary& summary) {
    PlotSource plot;
    plot.data = "# level accuracy gem_value offline_earnings (means)\n";
    for (const LevelSummaryStats& level : summary.levels) {
        plot.data +=
            fmt::format("{} {:.3f} {:.3f} {:.3f}\n", level.level, level.Of(Metric::Accuracy).mean,
                        level.Of(Metric::GemValue).mean, level.Of(Metric::OfflineEarnings).mean);
    }
    if (summary.levels.empty()) {
        plot.commands = NoData("No level was played");
        return plot;
    }
    // The vertical axis starts at zero for this plot, and the range is set back to automatic at
    // the end.
    plot.commands =
        "set xlabel 'Level'\nset ylabel 'Mean upgrade level'\nset key top left\nset yrange [0:*]\n"
        "plot 'upgrades.dat' using 1:2 with linespoints lw 2 pt 7 title 'Accuracy', \\\n"
        "     '' using 1:3 with linespoints lw 2 pt 5 title 'Gem value', \\\n"
        "     '' using 1:4 with linespoints lw 2 pt 9 title 'Offline earnings'\n"
        "set yrange [*:*]\n";
    return plot;
}

// Writes one row per multiplier and one column per stage, as a gnuplot histogram takes each column
// as a series. If stage A has 1 level at x1 and 3 at x2, and stage B has 2 at x1, the rows are "x1
// 25.00 100.00" and "x2 75.00 0.00".
PlotSource MultiplierPlot(const Summary& summary) {
    PlotSource plot;
    int highest = 1;
    plot.data = "multiplier";
    for (const auto& [name, stage] : summary.stages) {
        plot.data += ' ' + Quoted(name);
        // The rows run up to the largest maxMultiplier of the stages, so they share one set of
        // rows.
        highest = std::max(highest, stage.maxMultiplier);
    }
    plot.data += '\n';
    for (int multiplier = 1; multiplier <= highest; ++multiplier) {
        plot.data += fmt::format("x{}", multiplier);
        // Walks the same map as the heading loop, so the values fall under their stage's name. A
        // multiplier the stage has no entry for is written as 0.00, which keeps the columns
        // aligned.
        for (const auto& [name, stage] : summary.stages) {
            const auto found = stage.multipliers.find(multiplier);
            const int levels = found == stage.multipliers.end() ? 0 : found->second;
            plot.data += fmt::format(" {:.2f}", 100.0 * levels / stage.levels);
        }
        plot.data += '\n';
    }
    if (summary.stages.empty()) {
        plot.commands = NoData("No level was played");
        return plot;
    }
    // Column 1 holds the tic labels, so the series start at column 2: two stages give i=2:3. The
    // data style is set back to points because it would otherwise stay in force for later
    // drawings.
    plot.commands = fmt::format(
        "set xlabel 'Multiplier'\nset ylabel \"Share of the stage's levels (%)\"\n"
        "set key top left\nset yrange [0:*]\n"
        "set style data histograms\nset style histogram clustered gap 1\n"
        "set style fill solid 0.8 border -1\n"
        "plot for [i=2:{}] 'multiplier-by-stage.dat' using i:xtic(1) title columnheader(i)\n"
        "set yrange [*:*]\nset style data points\n",
        summary.stages.size() + 1);
    return plot;
}

}  // namespace

// The span refers to a constant of static lifetime, so callers may keep it.
std::span<const PlotInfo> Plots() {
    return kPlots;
}

PlotOutcome DrawPlots(const std::filesystem::path& folder, const RunInfo& run,
                      const Summary& summary) {
    const std::filesystem::path plots = folder / kPlotFolder;
    std::filesystem::create_directories(plots);
    // Listed in the order of kPlots; a plot added there needs its source at the same place here.
    const std::array<PlotSource, kPlots.size()> sources = {
        BalancePlot(summary), FirstUnlockPlot(run, summary), UpgradesPlot(summary),
        MultiplierPlot(summary)};
    // A tic per level while they fit.
    std::string script = fmt::format("set encoding utf8\nset grid\n{}",
                                     run.levels <= kLevelsWithTics ? "set xtics 1\n" : "");
    // The data is written once per plot, while its commands are repeated for the PNG and the SVG.
    for (std::size_t i = 0; i < kPlots.size(); ++i) {
        WriteFile(plots / fmt::format("{}.dat", kPlots[i].name), sources[i].data);
        for (const Terminal& terminal : kTerminals) {
            script += fmt::format("\nset terminal {}\nset output '{}.{}'\nset title '{}'\n{}",
                                  terminal.setting, kPlots[i].name, terminal.extension,
                                  kPlots[i].title, sources[i].commands);
        }
        // The axis labels go only after both images are drawn, so the next plot does not inherit
        // them.
        script += "unset xlabel\nunset ylabel\n";
    }
    // Without a name this closes the last image file, so that it is complete.
    script += "set output\n";
    WriteFile(plots / kScript, script);
    // The data files and the script are already written, so they remain even if gnuplot is not
    // installed or fails.
    return RunGnuplot(plots, kScript);
}

}  // namespace simulate
