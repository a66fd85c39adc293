#include "app/RunCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <stdexcept>

#include "app/EventTrace.h"
#include "engine/loop/HeadlessDriver.h"

namespace frostline {

void AddRunCommand(CLI::App& app, RunOptions& options) {
    auto* run = app.add_subcommand("run", "Load a scene without a window and step it");
    run->add_option("--scene", options.scene, "Scene to load")->capture_default_str();
    run->add_option("--frames", options.frames, "Frames to run")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    run->add_option("--frame-time", options.frameTime, "Seconds per frame")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    run->add_option("--seed", options.seed,
                    "Seed of the game's random source: the same seed and presses play the same");
    AddSetupOptions(*run, options.setup);
}

int Run(const RunOptions& options) {
    engine::HeadlessDriver driver({options.frameTime, options.seed});
    try {
        PrepareWorld(driver.GetWorld(), options.setup);
    } catch (const std::runtime_error& error) {
        std::cerr << "frostline: " << error.what() << '\n';
        return 2;
    }
    EventTrace trace;
    if (!driver.LoadScene(options.scene)) {
        std::cerr << "frostline: cannot load scene '" << options.scene << "'\n";
        return 2;
    }
    driver.StepFrames(options.frames);
    return 0;
}

}  // namespace frostline
