/*
 * Builds the page as one string: each helper returns a finished piece of markup and HtmlReport
 * sets the pieces into the page frame. Text that comes from the run, the summary or gnuplot goes
 * through Escaped in the helper that places it, while numbers and fixed words go in as they are.
 * Nothing is written to disk here, and the helpers share no state.
 */
#include "simulate/HtmlReport.h"

#include <initializer_list>
#include <string_view>

#include <fmt/format.h>

#include "simulate/Plots.h"

namespace simulate {
namespace {

// This text goes into the page as a format argument, not as part of the format string, so its
// braces need no doubling.
constexpr const char* kStyle = R"(body { font-family: sans-serif; margin: 2em; color: #222; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #ccc; padding: 0.2em 0.6em; text-align: right; }
th { background: #eef; }
td.text, th.text { text-align: left; }
figure { display: inline-block; margin: 0.5em; }
figure img { width: 640px; border: 1px solid #ddd; }
.note { background: #fff4d6; padding: 0.5em 1em; }
)";

// Works in one pass over the input, so the ampersand of an entity it has just added is never
// escaped again. Single quotes stay as they are: use the result as element text or inside
// double-quoted attributes.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string Mean(double value) {
    return fmt::format("{:.2f}", value);
}

// Joins the cells into one table row, with the tag used for both the opening and the closing mark.
// The cells are not escaped, so pass numbers or fixed words, or escape the text first.
std::string Cells(std::initializer_list<std::string> cells, const char* tag = "td") {
    std::string row = "<tr>";
    for (const std::string& cell : cells) {
        row += fmt::format("<{0}>{1}</{0}>", tag, cell);
    }
    return row + "</tr>\n";
}

std::string RunTable(const RunInfo& run, const Summary& summary) {
    std::string html = "<table>\n";
    // Only the value is escaped; the name is expected to be a literal of this function.
    const auto row = [&html](std::string_view name, const std::string& value) {
        html += fmt::format("<tr><th class=\"text\">{}</th><td class=\"text\">{}</td></tr>\n", name,
                            Escaped(value));
    };
    row("players", fmt::format("{}", run.players));
    row("levels per player", fmt::format("{}", run.levels));
    row("bot", std::string(ToString(run.bots)));
    row("shop", std::string(session::ToString(run.shop)));
    row("seed", fmt::format("{}", run.seed));
    row("shard", ToString(run.shard));
    row("content", run.content);
    row("levels played", fmt::format("{}", summary.levelsPlayed));
    row("players stuck in a level", fmt::format("{}", summary.stuckPlayers));
    return html + "</table>\n";
}

std::string PlotSection(const PlotOutcome& plots) {
    // The problem can quote a line from gnuplot and file paths, so it is escaped before it is
    // shown.
    if (!plots.Drawn()) {
        return fmt::format("<p class=\"note\">No plots: {}</p>\n", Escaped(plots.problem));
    }
    std::string html;
    // The links are built from the same names that DrawPlots uses for its image files. They are
    // relative, so the page has to lie beside the plot folder.
    for (const PlotInfo& plot : Plots()) {
        html += fmt::format(
            "<figure><a href=\"{0}/{1}.png\"><img src=\"{0}/{1}.svg\" alt=\"{2}\"></a>"
            "<figcaption>{2} (<a href=\"{0}/{1}.png\">PNG</a>, <a href=\"{0}/{1}.svg\">SVG</a>)"
            "</figcaption></figure>\n",
            kPlotFolder, plot.name, plot.title);
    }
    return html;
}

std::string LevelTable(const Summary& summary) {
    std::string html = "<table>\n";
    // Headings and cells are matched by position alone: the 16 names here and the 16 values in the
    // loop below must change together.
    html += Cells({"level", "players", "balance p10", "balance p50", "balance p90", "coins p50",
                   "reward p50", "spent mean", "multiplier p50", "accuracy mean", "gem value mean",
                   "skins p50", "tricks p50", "videos mean", "interstitials mean", "seconds p50"},
                  "th");
    for (const LevelSummaryStats& level : summary.levels) {
        const auto p50 = [&level](Metric metric) {
            return fmt::format("{}", level.Of(metric).p50);
        };
        const auto mean = [&level](Metric metric) { return Mean(level.Of(metric).mean); };
        // The balance distribution also supplies the players column, through its count.
        const Distribution& balance = level.Of(Metric::Balance);
        // The median time is kept in hundredths of a second, so 12345 is shown as 123.45; dividing
        // by 100.0 rather than 100 keeps the fraction.
        html += Cells({fmt::format("{}", level.level), fmt::format("{}", balance.count),
                       fmt::format("{}", balance.p10), p50(Metric::Balance),
                       fmt::format("{}", balance.p90), p50(Metric::Coins), p50(Metric::Reward),
                       mean(Metric::Spent), p50(Metric::Multiplier), mean(Metric::Accuracy),
                       mean(Metric::GemValue), p50(Metric::SkinsOwned), p50(Metric::TricksOwned),
                       mean(Metric::RewardedVideos), mean(Metric::Interstitials),
                       fmt::format("{:.2f}", level.Of(Metric::Seconds).p50 / 100.0)});
    }
    return html + "</table>\n";
}

std::string StageTable(const Summary& summary) {
    std::string html = "<table>\n";
    html += Cells({"stage", "kind", "levels", "highest multiplier", "levels by multiplier"}, "th");
    // Each multiplier's count becomes a share of the stage's levels: 3 levels of 8 at multiplier 2
    // give "x2: 37.5%". The factor 100.0 makes the division a floating-point one, and a stage with
    // multiplier entries must have a level count above zero.
    for (const auto& [name, stage] : summary.stages) {
        std::string shares;
        for (const auto& [multiplier, levels] : stage.multipliers) {
            shares += fmt::format("{}x{}: {:.1f}%", shares.empty() ? "" : ", ", multiplier,
                                  100.0 * levels / stage.levels);
        }
        html += fmt::format(
            "<tr><td class=\"text\">{}</td><td class=\"text\">{}</td><td>{}</td><td>x{}</td>"
            "<td class=\"text\">{}</td></tr>\n",
            Escaped(name), Escaped(stage.kind), stage.levels, stage.maxMultiplier, shares);
    }
    return html + "</table>\n";
}

std::string UnlockTable(const Summary& summary) {
    std::string html = "<table>\n";
    html += Cells({"first unlock at level", "players"}, "th");
    for (const auto& [level, players] : summary.firstUnlocks) {
        html += Cells({fmt::format("{}", level), fmt::format("{}", players)});
    }
    // Players without any unlock have no level to be listed under, so they get a closing row,
    // which is there even when the rows above are empty.
    html += Cells({"none", fmt::format("{}", summary.neverUnlocked)});
    return html + "</table>\n";
}

}  // namespace

// The arguments fill the placeholders in order, so a new section needs its heading and its
// argument at the same place in both lists. The pieces arrive as finished markup and must not be
// escaped again.
std::string HtmlReport(const RunInfo& run, const Summary& summary, const PlotOutcome& plots) {
    return fmt::format(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Frostline balance simulation</title>\n<style>\n{}</style>\n</head>\n<body>\n"
        "<h1>Frostline balance simulation</h1>\n{}"
        "<h2>Plots</h2>\n{}"
        "<h2>Levels</h2>\n<p>Percentiles and means over the players who played each level; "
        "every number is also in summary.json, every row in levels.csv.</p>\n{}"
        "<h2>Stages</h2>\n{}"
        "<h2>First unlock</h2>\n{}"
        "</body>\n</html>\n",
        kStyle, RunTable(run, summary), PlotSection(plots), LevelTable(summary),
        StageTable(summary), UnlockTable(summary));
}

}  // namespace simulate
