/*
 * Runs the play command: it checks the content, then plays in a window or hands over to the bot. A
 * window or renderer that cannot start falls back to the bot, while other failures in the window
 * end the command with status 2. PlayInWindow tells the two apart by returning no status for the
 * fallback. Parsing only fills the options; Play acts on them afterwards.
 */
#include "app/PlayCommand.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/ContentGate.h"
#include "app/OutputFile.h"
#include "engine/input/InputState.h"
#include "engine/loop/World.h"
#include "frontend/GameWindow.h"
#include "frontend/input/KeyBindings.h"
#include "frontend/platform/SdlWindow.h"
#include "session/TraceWriter.h"

namespace frostline {
namespace {

constexpr const char* kScene = "Game";
constexpr int kLargestSide = 16384;

// "540x960" as a width and a height, both within the sizes a window can have.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    glm::ivec2 size;
    const char* end = text.data() + text.size();
    const auto width = std::from_chars(text.data(), text.data() + x, size.x);
    const auto height = std::from_chars(text.data() + x + 1, end, size.y);
    // Each number must use up all of its side. "540x960" splits at index 3, the width stops at the
    // x and the height at the end. "540x960px" fails because the height stops before "px", "x960"
    // because it has no width digits, and "0x960" because a side is below 1. The error codes are
    // tested first, since a failed conversion leaves its side unset.
    if (width.ec != std::errc() || width.ptr != text.data() + x || height.ec != std::errc() ||
        height.ptr != end || size.x < 1 || size.y < 1 || size.x > kLargestSide ||
        size.y > kLargestSide) {
        return std::nullopt;
    }
    return size;
}

// Turns a failed setup into a message and false, so the caller can return a status without
// handling exceptions.
bool Prepare(engine::World& world, const SetupOptions& setup) {
    try {
        PrepareWorld(world, setup);
        return true;
    } catch (const std::runtime_error& error) {
        std::cerr << "frostline: " << error.what() << '\n';
        return false;
    }
}

// The game in the window; none when the renderer cannot start there (after saying why).
std::optional<int> PlayInWindow(frontend::SdlWindow& window, const PlayOptions& options) {
    // Declared before the world and the trace writer, so on an early return the writer is
    // destroyed first, while the stream and the world it uses still exist.
    std::optional<OutputFile> trace;
    try {
        if (!options.bot.trace.empty()) {
            trace.emplace(options.bot.trace);
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "frostline: " << error.what() << '\n';
        return 2;
    }
    engine::World world;
    // Input first, so its frame hook runs before every module that reads it.
    world.Service<engine::InputState>();
    if (!Prepare(world, options.setup)) {
        return 2;
    }
    std::unique_ptr<frontend::GameWindow> game;
    try {
        game = std::make_unique<frontend::GameWindow>(
            window, world,
            frontend::GameWindowOptions{.judgeAtInputTime = options.judgeAtInputTime},
            frontend::KeyBindings::Load(frontend::KeyBindings::DefaultPath()));
    } catch (const std::runtime_error& error) {
        // An empty result, unlike a status, tells Play to go on with the bot.
        std::cerr << "frostline: the renderer cannot start on " << window.RendererName() << " ("
                  << error.what() << "); playing headless\n";
        return std::nullopt;
    }
    // Attached before the scene loads, so what is published during loading is in the trace too.
    std::optional<session::TraceWriter> traceWriter;
    if (trace) {
        traceWriter.emplace(world, trace->Stream());
    }
    if (!world.LoadSceneNow(kScene)) {
        std::cerr << "frostline: cannot load scene '" << kScene << "'\n";
        return 2;
    }
    // With frames at 2 the loop runs frames 0 and 1; with 0 the count never ends it, and only
    // Frame returning false does.
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        if (!game->Frame()) {
            break;
        }
    }
    // The writer ends before its stream is closed, so nothing is written to a closed file.
    traceWriter.reset();
    if (trace) {
        try {
            trace->Close();
        } catch (const std::runtime_error& error) {
            std::cerr << "frostline: " << error.what() << '\n';
            return 2;
        }
    }
    // Taken after the loop, while the game and its window still exist. A trace that could not be
    // closed returns before this, without a screenshot.
    if (!options.screenshot.empty()) {
        std::string problem;
        if (!game->SaveScreenshot(options.screenshot, problem)) {
            std::cerr << "frostline: no screenshot: " << problem << '\n';
            return 2;
        }
        std::cout << "frostline: saved " << options.screenshot << '\n';
    }
    return 0;
}

// A screenshot request is only answered with a message here; the bot plays all the same and its
// status is the result.
int PlayHeadless(const PlayOptions& options) {
    if (!options.screenshot.empty()) {
        std::cerr << "frostline: no screenshot without a window\n";
    }
    return PlayWithBot(options.bot, options.setup);
}

}  // namespace

void AddPlayCommand(CLI::App& app, PlayOptions& options) {
    auto* play = app.add_subcommand(
        "play", "Play the game in a window, or let a bot play it headless (without a display)");
    play->add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    // The check uses the same parser as Play, which is what lets Play dereference the size without
    // testing it. The default in options skips the check, so it has to be a valid size itself.
    play->add_option("--size", options.size, "Window size, WIDTHxHEIGHT")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ParseSize(text) ? std::string()
                                       : "expected WIDTHxHEIGHT, each from 1 to " +
                                             std::to_string(kLargestSide) + ", e.g. 540x960";
            },
            "WxH"))
        ->capture_default_str();
    play->add_flag("--headless", options.headless, "A bot plays, without a window");
    play->add_flag("--no-vsync", options.noVsync, "Do not wait for the display's refresh");
    play->add_option("--frames", options.frames,
                     "Frames to play in the window (0: until the window closes)")
        ->check(CLI::NonNegativeNumber);
    play->add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file");
    play->add_flag("--judge-at-input-time", options.judgeAtInputTime,
                   "Time presses by the input event instead of the frame that handles it");
    AddSetupOptions(*play, options.setup);
    AddBotPlayOptions(*play, options.bot);
    // Runs once the arguments are parsed, when the counts are known. It holds a reference to
    // options, which must therefore outlive the parsing.
    play->callback([play, &options] { options.botAsked = BotPlayAsked(*play); });
}

int Play(const PlayOptions& options) {
    // Comes before the choice of window or bot, so neither starts on content with findings. Status
    // 1 means refused content here.
    if (!ContentCanRun(options.setup.assetsDir)) {
        return 1;
    }
    if (options.headless || options.botAsked) {
        return PlayHeadless(options);
    }
    frontend::WindowOptions windowOptions;
    // The option's check has already refused text that does not parse.
    windowOptions.size = *ParseSize(options.size);
    windowOptions.fullscreen = options.fullscreen;
    windowOptions.vsync = !options.noVsync;
    std::string problem;
    std::unique_ptr<frontend::SdlWindow> window = frontend::SdlWindow::Open(windowOptions, problem);
    if (!window) {
        std::cerr << "frostline: cannot open the window: " << problem << "; playing headless\n";
        return PlayHeadless(options);
    }
    // Tests whether there is a status, not its value, so a successful 0 returns here too.
    if (const std::optional<int> status = PlayInWindow(*window, options)) {
        return *status;
    }
    // Closes the window before the bot starts, so no dead window stays on screen during headless
    // play.
    window.reset();
    return PlayHeadless(options);
}

}  // namespace frostline
