/*
 * Runs one scene without a window for a fixed number of frames. AddRunCommand binds and checks the
 * options; Run tests the content, opens the trace, prepares the world, applies the device, loads
 * the scene and steps it, in that order. Refused content returns 1, while a failed setup, scene
 * load or trace close returns 2.
 */
#include "app/RunCommand.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "app/ContentGate.h"
#include "app/DeviceOption.h"
#include "app/EventTrace.h"
#include "app/OutputFile.h"
#include "engine/runtime/HeadlessDriver.h"
#include "session/TraceWriter.h"

namespace frostline {

void AddRunCommand(CLI::App& app, RunOptions& options) {
    auto* run = app.add_subcommand("run", "Load a scene without a window and step it");
    run->add_option("--scene", options.scene, "Scene to load")->capture_default_str();
    run->add_option("--frames", options.frames, "Frames to run")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    // Not CLI::PositiveNumber: it lets "nan" through, and a NaN or infinite frame poisons the
    // clock of the whole run.
    const CLI::Validator finitePositive(
        [](const std::string& text) {
            // The whole text must be a number, so "0.02s" and empty text are refused, as are
            // "nan", "inf" and "0". An empty result tells CLI11 that the value is accepted; any
            // other string is the error shown.
            float seconds = 0.0f;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, seconds);
            const bool valid = error == std::errc() && stop == end && std::isfinite(seconds);
            return valid && seconds > 0.0f ? std::string()
                                           : "must be a finite number of seconds above 0";
        },
        "SECONDS");
    run->add_option("--frame-time", options.frameTime, "Seconds per frame")
        ->check(finitePositive)
        ->capture_default_str();
    run->add_option("--seed", options.seed,
                    "Seed of the game's random source: the same seed and presses play the same");
    AddSetupOptions(*run, options.setup);
    AddDeviceOption(*run, options.device);
    run->add_option("--trace", options.trace,
                    "Write every bus record and log line to FILE as JSON lines");
}

int Run(const RunOptions& options) {
    if (!ContentCanRun(options.setup.assetsDir)) {
        return 1;
    }
    // Declared before the driver, so on every return the file is destroyed after the driver and
    // the trace writer that uses its stream.
    std::optional<OutputFile> traceFile;
    engine::HeadlessDriver driver({options.frameTime, options.seed});
    try {
        // Before the store: a trace that cannot be written stops the run before it changes it.
        if (!options.trace.empty()) {
            traceFile.emplace(options.trace);
        }
        PrepareWorld(driver.GetWorld(), options.setup);
    } catch (const std::runtime_error& error) {
        std::cerr << "frostline: " << error.what() << '\n';
        return 2;
    }
    ApplyDevice(options.device);
    const EventTrace console;
    // The writer is attached before the scene loads, so that records and log lines from loading
    // reach the trace too, not just those from the frames.
    std::optional<session::TraceWriter> trace;
    if (traceFile) {
        trace.emplace(driver.GetWorld(), traceFile->Stream());
    }
    if (!driver.LoadScene(options.scene)) {
        std::cerr << "frostline: cannot load scene '" << options.scene << "'\n";
        return 2;
    }
    driver.StepFrames(options.frames);
    // The writer ends before its stream is closed. Close is called explicitly so that a failure to
    // write can still change the exit code, although all frames have run by then.
    trace.reset();
    if (traceFile) {
        try {
            traceFile->Close();
        } catch (const std::runtime_error& error) {
            std::cerr << "frostline: " << error.what() << '\n';
            return 2;
        }
    }
    return 0;
}

}  // namespace frostline
