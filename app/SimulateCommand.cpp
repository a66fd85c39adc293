/*
 * Runs many simulated players, or merges the results of earlier shard runs, and reports on stderr.
 * AddSimulateCommand binds the options, and parsing its merge subcommand sets the flag by which
 * Simulate picks RunMerge or RunSimulation. Both paths end alike: a summary line, a note about
 * stuck players, and an exit code taken from the plots. Standard exceptions from either path are
 * caught in Simulate and become exit code 2.
 */
#include "app/SimulateCommand.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <stdexcept>

#include <fmt/format.h>

#include "simulate/Merge.h"
#include "simulate/ProgressBar.h"

namespace frostline {
namespace {

constexpr int kError = 2;

// Makes an option check out of a parser whose result tests false for an unknown name. The names
// serve both as the error text and as the help description. The lambda keeps its own copies,
// because CLI11 runs it during parsing, after this function has returned.
template <class Parse>
CLI::Validator NameCheck(Parse parse, std::string names) {
    return CLI::Validator(
        [parse, names](const std::string& text) {
            return parse(text) ? std::string() : fmt::format("expected one of {}", names);
        },
        names);
}

// Shown after the files are written; a missing gnuplot is one line, not a failure.
int ReportPlots(const simulate::PlotOutcome& plots) {
    if (plots.Drawn()) {
        return 0;
    }
    std::cerr << "frostline simulate: " << plots.problem << '\n';
    // Any other plot problem gives 2, even though the result files have been written.
    return plots.status == simulate::PlotOutcome::Status::NoGnuplot ? 0 : kError;
}

void ReportStuck(int stuckPlayers, int players) {
    if (stuckPlayers > 0) {
        std::cerr << fmt::format(
            "frostline simulate: {} of {} players were stuck in a level (players.csv, column "
            "stuck, says where)\n",
            stuckPlayers, players);
    }
}

int RunSimulation(const SimulateOptions& options) {
    simulate::SimulationOptions run = options.run;
    // The bot and shop results are dereferenced untested because the option checks ran the same
    // parsers on the same text. CLI11 checks only what is given, so the defaults in
    // SimulateOptions must be valid names as well.
    run.bots = *simulate::ParseBotChoice(options.bot);
    run.shop = *session::ParseShopPolicy(options.shop);
    // The shard option has no such check, so its text is first interpreted here.
    run.shard = simulate::ParseShard(options.shard);
    simulate::ProgressBar bar(std::cerr, ::isatty(STDERR_FILENO) == 1);
    const simulate::SimulationResult result = simulate::Simulate(
        run, [&bar](const simulate::SimulationProgress& progress) { bar.Show(progress); });
    // The bar shares stderr with the messages below, so it is finished before the first of them.
    bar.Finish();
    // At most ten of the games' log lines are shown; the rest are dropped without a note.
    constexpr std::size_t kLogLines = 10;
    for (std::size_t i = 0; i < result.gameLog.size() && i < kLogLines; ++i) {
        std::cerr << "frostline simulate: the games logged " << result.gameLog[i] << '\n';
    }
    // The rate is levels over elapsed time: 500 levels in 2.0 s show as 250 levels/s. A time of
    // zero shows 0 instead of dividing by it.
    std::cerr << fmt::format(
        "frostline simulate: {} players, {} levels in {:.1f} s on {} thread{} ({:.0f} levels/s); "
        "results in {}\n",
        result.players, result.levels, result.seconds, result.threads,
        result.threads == 1 ? "" : "s",
        result.seconds > 0.0 ? static_cast<double>(result.levels) / result.seconds : 0.0,
        run.out.string());
    ReportStuck(result.stuckPlayers, result.players);
    return ReportPlots(result.plots);
}

int RunMerge(const SimulateOptions& options) {
    const std::vector<std::filesystem::path> folders(options.mergeFolders.begin(),
                                                     options.mergeFolders.end());
    const simulate::MergeResult result = simulate::MergeShards(folders, options.mergeOut);
    std::cerr << fmt::format("frostline simulate: merged {} shards, {} players, into {}\n",
                             result.shards, result.players, options.mergeOut);
    ReportStuck(result.stuckPlayers, result.players);
    return ReportPlots(result.plots);
}

}  // namespace

// Most options write straight into options.run. Bot, shop and shard stay text until RunSimulation
// converts them, so their values in options.run are overwritten there.
void AddSimulateCommand(CLI::App& app, SimulateOptions& options) {
    auto* command = app.add_subcommand(
        "simulate", "Many bots play the game in parallel; coins, upgrades and unlocks per level");
    simulate::SimulationOptions& run = options.run;
    command->add_option("--players", run.players, "Players to simulate")->capture_default_str();
    command->add_option("--levels", run.levels, "Levels each player plays")->capture_default_str();
    command->add_option("--bot", options.bot, "How the players play")
        ->check(NameCheck(simulate::ParseBotChoice, "perfect, human, novice, mix"))
        ->capture_default_str();
    command->add_option("--shop", options.shop, "What the players buy between levels")
        ->check(NameCheck(session::ParseShopPolicy, "none, greedy, saver"))
        ->capture_default_str();
    command->add_option("--seed", run.seed, "Seed of the run: the same seed gives the same files")
        ->capture_default_str();
    command->add_option("--threads", run.threads, "Worker threads (0: one per core)")
        ->capture_default_str();
    command
        ->add_option("--shard", options.shard,
                     "Play only the players whose number is K modulo M, as K/M")
        ->capture_default_str();
    command->add_option("--out", run.out, "Folder of the result files")->capture_default_str();
    command->add_option("--assets", run.assets, "Content folder (holds Resources/ and Scenes/)");

    // The folders are required only once merge is given. Its --out is separate from the one above:
    // RunMerge reads mergeOut and ignores run.out.
    auto* merge = command->add_subcommand(
        "merge", "Combine the result folders of a run's shards into the whole run's result");
    merge->add_option("folders", options.mergeFolders, "The shards' result folders")->required();
    merge->add_option("--out", options.mergeOut, "Folder of the merged result")
        ->capture_default_str();
    // CLI11 calls this when merge was parsed, so options must still be alive then.
    merge->callback([&options] { options.merge = true; });
}

int Simulate(const SimulateOptions& options) {
    try {
        return options.merge ? RunMerge(options) : RunSimulation(options);
    } catch (const std::exception& error) {
        std::cerr << "frostline simulate: " << error.what() << '\n';
        return kError;
    }
}

}  // namespace frostline
