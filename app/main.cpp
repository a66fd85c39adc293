#include <CLI/CLI.hpp>
#include <iostream>

#include "app/RunCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"Frostline: a couple-skating game", "frostline"};
    app.set_version_flag("--version", std::string("frostline ") + FROSTLINE_VERSION);
    app.require_subcommand(1);

    frostline::RunOptions runOptions;
    frostline::AddRunCommand(app, runOptions);

    CLI11_PARSE(app, argc, argv);
    if (app.got_subcommand("run")) {
        return frostline::Run(runOptions);
    }
    return 1;
}
