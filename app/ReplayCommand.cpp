/*
 * Plays a recorded session again and prints its levels. AddReplayCommand binds the command line to
 * ReplayOptions, which must outlive the parsing. Replay then reads the record, builds a session
 * from it, runs it to the recorded frame count and turns the outcome into an exit code. A
 * divergence is only remembered at first, so the levels are still printed and the trace is still
 * closed before it is reported.
 */
#include "app/ReplayCommand.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "app/ConsoleLog.h"
#include "app/LevelReport.h"
#include "app/OutputFile.h"
#include "session/Session.h"
#include "session/SessionRecord.h"
#include "session/TraceWriter.h"

namespace frostline {
namespace {

constexpr int kDiverged = 1;
constexpr int kError = 2;

// Binary mode keeps the stream from translating line endings in the record.
session::SessionRecord ReadRecord(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        throw std::runtime_error(fmt::format("cannot read the record {}", file));
    }
    return session::ReadSessionRecord(in, file);
}

}  // namespace

void AddReplayCommand(CLI::App& app, ReplayOptions& options) {
    auto* replay = app.add_subcommand("replay", "Play a recorded session again, exactly");
    replay->add_option("record", options.record, "A record written by frostline play --record")
        ->required();
    replay->add_option("--trace", options.trace,
                       "Write every bus record and log line to FILE as JSON lines");
    replay
        ->add_option("--assets", options.assetsDir, "Content folder (holds Resources/ and Scenes/)")
        ->check(CLI::ExistingDirectory);
    replay->add_flag("--json", options.json, "Print the levels as JSON lines");
}

int Replay(const ReplayOptions& options) {
    std::optional<OutputFile> trace;
    std::unique_ptr<session::Session> game;
    session::SessionRecord record;
    try {
        record = ReadRecord(options.record);
        // The record is read first, so an unreadable one is refused before the trace file is
        // opened.
        if (!options.trace.empty()) {
            trace.emplace(options.trace);
        }
        session::SessionOptions sessionOptions;
        sessionOptions.assetsDir = options.assetsDir;
        game = std::make_unique<session::Session>(record, sessionOptions);
    } catch (const std::runtime_error& error) {
        std::cerr << "frostline: " << error.what() << '\n';
        return kError;
    }

    const ConsoleLog console;
    std::optional<session::TraceWriter> traceWriter;
    if (trace) {
        traceWriter.emplace(game->World(), trace->Stream());
    }
    std::optional<std::string> diverged;
    try {
        game->RunTo(record.frames);
    } catch (const session::ReplayDiverged& error) {
        diverged = error.what();
    }
    // The writer uses the trace's stream, so it must be gone before Close below.
    traceWriter.reset();
    if (options.json) {
        PrintLevelJson(std::cout, game->Summaries());
    } else {
        PrintLevelTable(std::cout, game->Summaries());
    }
    // A failed close returns 2 even when the replay also diverged, so the output error takes
    // precedence over the 1.
    try {
        if (trace) {
            trace->Close();
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "frostline: " << error.what() << '\n';
        return kError;
    }
    if (diverged) {
        std::cerr << "frostline: the replay went another way than the record: " << *diverged
                  << '\n';
        return kDiverged;
    }
    // The summary goes to stderr, so it does not mix with the levels on stdout.
    std::cerr << fmt::format("frostline: replayed {} frames, {} level(s)\n", record.frames,
                             game->Summaries().size());
    return 0;
}

}  // namespace frostline
