/*
 * Parses the command line with CLI11 and runs the one chosen command, whose result becomes the
 * exit code. Every command is tied to an options struct on main's stack before parsing; parsing
 * fills the struct, and the dispatch afterwards passes it on.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/PlayCommand.h"
#include "app/PrefsCommand.h"
#include "app/ReplayCommand.h"
#include "app/RunCommand.h"
#include "app/SimulateCommand.h"
#include "app/ValidateCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"Frostline: a couple-skating game", "frostline"};
    app.set_version_flag("--version", std::string("frostline ") + FROSTLINE_VERSION);
    // Zero or one subcommand is accepted, so at most one of the got_subcommand checks below can
    // match.
    app.require_subcommand(0, 1);
    app.footer(
        "Start with `frostline play`: the game in a window, or played by a bot where no "
        "window can open. `frostline COMMAND --help` tells more.");

    frostline::RunOptions runOptions;
    frostline::AddRunCommand(app, runOptions);
    frostline::PrefsOptions prefsOptions;
    frostline::AddPrefsCommand(app, prefsOptions);
    frostline::PlayOptions playOptions;
    frostline::AddPlayCommand(app, playOptions);
    frostline::ValidateOptions validateOptions;
    frostline::AddValidateCommand(app, validateOptions);
    frostline::ReplayOptions replayOptions;
    frostline::AddReplayCommand(app, replayOptions);
    frostline::SimulateOptions simulateOptions;
    frostline::AddSimulateCommand(app, simulateOptions);

    // The macro returns from main itself on --help, --version and parse errors, so the code after
    // it sees only a successful parse.
    CLI11_PARSE(app, argc, argv);
    // Without a command, a newcomer is shown what there is rather than an error.
    if (app.get_subcommands().empty()) {
        std::cout << app.help();
        return 0;
    }
    if (app.got_subcommand("run")) {
        return frostline::Run(runOptions);
    }
    if (app.got_subcommand("play")) {
        return frostline::Play(playOptions);
    }
    if (app.got_subcommand("validate")) {
        return frostline::Validate(validateOptions);
    }
    if (app.got_subcommand("replay")) {
        return frostline::Replay(replayOptions);
    }
    if (app.got_subcommand("simulate")) {
        return frostline::Simulate(simulateOptions);
    }
    // No name is tested here: a new command needs its own branch above, or it would run Prefs.
    return frostline::Prefs(prefsOptions);
}
