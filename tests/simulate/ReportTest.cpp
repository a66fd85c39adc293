/*
 * Builds small simulation results by hand, passes them to SimulationOutput and looks at the files
 * it leaves: tables, summary, plots and the HTML page. The order is to construct the output with a
 * folder and a RunInfo, add players, then call Finish, which reports how the plots went. The tests
 * that expect plots need gnuplot on the machine; the last one hides it through the environment.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "simulate/Plots.h"
#include "simulate/SimulationOutput.h"
#include "tests/engine/storage/TempDirectory.h"
#include "tests/simulate/SimulationFiles.h"

namespace simulate {
namespace {

using test::ReadText;
using ::testing::HasSubstr;
using ::testing::Not;

// The counts match what the first test adds: two players with the two levels that Player makes.
RunInfo SmallRun() {
    RunInfo run;
    run.players = 2;
    run.levels = 2;
    run.seed = 3;
    run.content = "fnv1a64:0123456789abcdef";
    return run;
}

// Numbers grow with the level and differ between players, so the plots have something to show.
// Level 2 of player 1, for example, has 200 coins, a balance of 301 and a multiplier of 3.
PlayerRecord Player(int number, const std::string& stage) {
    PlayerRecord player;
    player.number = number;
    for (int level = 1; level <= 2; ++level) {
        LevelRow row;
        row.level = level;
        row.stage = stage;
        row.kind = "Rink";
        row.coins = 100 * level;
        row.balance = 150 * level + number;
        row.multiplier = 2 + number;
        row.maxMultiplier = 4;
        row.upgrades = {level, 1, 1};
        row.skinsOwned = level;
        player.levels.push_back(row);
    }
    return player;
}

// Sets an environment variable for its lifetime.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // The old value is copied into a string at once, because the pointer from getenv may no
        // longer be valid after setenv.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed rather than left empty; the optional keeps
    // those two cases apart.
    ~ScopedEnvironment() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ReportTest, PlotsAreDrawnAndTheReportShowsEveryOne) {
    const engine::test::TempDirectory folder;
    SimulationOutput output(folder.Path(), SmallRun());
    // The stage name holds markup characters on purpose; the checks on the page further down look
    // for them in escaped form.
    output.Add(Player(0, "Rink <b>&"));
    output.Add(Player(1, "Track0"));
    const PlotOutcome plots = output.Finish();
    // Fatal, since without plots the file checks below would only repeat the same failure.
    ASSERT_TRUE(plots.Drawn()) << plots.problem;
    const std::string html = ReadText(folder / "index.html");
    ASSERT_EQ(Plots().size(), 4u);
    for (const PlotInfo& plot : Plots()) {
        for (const char* extension : {"png", "svg"}) {
            const std::string file = std::string(kPlotFolder) + "/" + plot.name + "." + extension;
            const std::string bytes = ReadText(folder / file);
            // A size limit tells a drawn picture from an empty or barely started file without
            // fixing its exact bytes.
            EXPECT_GT(bytes.size(), 1000u) << file;
            EXPECT_THAT(html, HasSubstr("\"" + file + "\"")) << file;
        }
        // A PNG file begins with the byte 89 and then the letters PNG, so the letters are at
        // positions 1 to 3.
        EXPECT_EQ(ReadText(folder / kPlotFolder / (std::string(plot.name) + ".png")).substr(1, 3),
                  "PNG");
    }
    EXPECT_THAT(html, HasSubstr("Rink &lt;b&gt;&amp;"));
    EXPECT_THAT(html, Not(HasSubstr("<b>&")));
    // Nothing from the network: no scripts, no outside addresses.
    EXPECT_THAT(html, Not(HasSubstr("http")));
    EXPECT_THAT(html, Not(HasSubstr("<script")));
    // After a successful run the log must not be left among the plots.
    EXPECT_FALSE(std::filesystem::exists(folder / kPlotFolder / "gnuplot.log"));
}

TEST(ReportTest, ARunWithoutLevelsStillDrawsItsPlots) {
    const engine::test::TempDirectory folder;
    RunInfo run = SmallRun();
    run.shard = {1, 4};
    SimulationOutput output(folder.Path(), run);
    // No player was added, so the plots are drawn from tables without rows. This can happen to a
    // shard when a run has fewer players than shards.
    const PlotOutcome plots = output.Finish();
    EXPECT_TRUE(plots.Drawn()) << plots.problem;
    EXPECT_GT(ReadText(folder / kPlotFolder / "balance.svg").size(), 1000u);
}

TEST(ReportTest, WithoutGnuplotEverythingElseIsWritten) {
    const engine::test::TempDirectory folder;
    // The folder is never created, so a search of PATH finds no programs. It has to be set before
    // Finish runs, and the old PATH returns when the test ends.
    const ScopedEnvironment noPrograms("PATH", (folder / "no-programs").string());
    SimulationOutput output(folder / "out", SmallRun());
    output.Add(Player(0, "Track0"));
    const PlotOutcome plots = output.Finish();
    // The absence of gnuplot is reported as a status and does not throw, so the result files can
    // still be checked.
    EXPECT_EQ(plots.status, PlotOutcome::Status::NoGnuplot);
    EXPECT_THAT(plots.problem, HasSubstr("gnuplot is not installed"));
    for (const char* file : {"levels.csv", "players.csv", "summary.json", "index.html"}) {
        EXPECT_FALSE(ReadText(folder / "out" / file).empty()) << file;
    }
    EXPECT_THAT(ReadText(folder / "out" / "index.html"), HasSubstr("No plots: gnuplot is not"));
}

}  // namespace
}  // namespace simulate
