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
    app.require_subcommand(1);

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

    CLI11_PARSE(app, argc, argv);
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
    return frostline::Prefs(prefsOptions);
}
