/*
 * Plays a number of levels with a bot and no window, then reports them. The options registered on
 * the command fill one struct, and from it PlayWithBot opens the output files, builds the session,
 * plays, prints the report and closes the files. That order matters: files open before the save is
 * touched, the trace writer ends before its file closes, and the status is settled last. Results
 * go to stdout while progress, the closing summary and errors go to stderr, so stdout can be
 * piped.
 */
#include "app/BotPlay.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "app/ConsoleLog.h"
#include "app/LevelReport.h"
#include "app/OutputFile.h"
#include "app/PlayProgress.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "session/Session.h"
#include "session/TraceWriter.h"

namespace frostline {
namespace {

// Shared by the registration and by BotPlayAsked, so the two cannot drift apart in spelling.
constexpr const char* kLevels = "--levels";
constexpr const char* kBot = "--bot";
constexpr const char* kShop = "--shop";
constexpr const char* kSeed = "--seed";
constexpr const char* kJson = "--json";
constexpr const char* kRecord = "--record";
constexpr const char* kLevelTimeLimit = "--level-time-limit";
constexpr const char* kTrace = "--trace";

// Exit statuses: a level that did not end in time is told apart from a run that failed.
constexpr int kStuck = 1;
constexpr int kError = 2;

// The store of a run: the player's file, or nothing on disk.
std::shared_ptr<engine::PreferenceStore> OpenStore(const SetupOptions& setup) {
    if (setup.memoryStore) {
        return nullptr;
    }
    return engine::SqlitePreferenceStore::Open(engine::SqlitePreferenceStore::FileIn(
        setup.dataDir.empty() ? engine::DataFolder::DefaultPath()
                              : std::filesystem::path(setup.dataDir)));
}

// The folder follows the same choice as OpenStore, so analytics sit beside the save. With a memory
// store the path stays empty.
std::filesystem::path AnalyticsFolder(const SetupOptions& setup) {
    if (setup.memoryStore) {
        return {};
    }
    return setup.dataDir.empty() ? engine::DataFolder::DefaultPath()
                                 : std::filesystem::path(setup.dataDir);
}

}  // namespace

// The values already in options become the defaults shown in the help. The seed has none to show,
// because leaving it unset means a random one.
void AddBotPlayOptions(CLI::App& command, BotPlayOptions& options) {
    command.add_option(kLevels, options.levels, "Levels a bot plays headless")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();
    // The names accepted here, and the shop names below, must all be ones the session's parsers
    // know: PlayWithBot dereferences the parsed result without testing it.
    command.add_option(kBot, options.bot, "How the bot plays")
        ->check(CLI::IsMember({"perfect", "human", "novice", "idle"}))
        ->capture_default_str();
    command.add_option(kShop, options.shop, "What the bot buys between levels")
        ->check(CLI::IsMember({"none", "greedy", "saver"}))
        ->capture_default_str();
    command.add_option(kSeed, options.seed,
                       "Seed of the game and the bot: the same seed plays the same");
    command.add_flag(kJson, options.json, "Print the levels as JSON lines");
    command.add_option(kRecord, options.record,
                       "Write the session's inputs to FILE, for frostline replay");
    command
        .add_option(kLevelTimeLimit, options.levelTimeLimit,
                    "Seconds of play after which a level that has not ended is stuck")
        ->check(CLI::Range(1.0, 86400.0))
        ->capture_default_str();
    command.add_option(kTrace, options.trace,
                       "Write every bus record and log line to FILE as JSON lines");
}

// Counts appearances on the command line and not changed values, so "--levels 3" counts as asked
// although 3 is the default.
bool BotPlayAsked(const CLI::App& command) {
    for (const char* name : {kLevels, kBot, kShop, kSeed, kJson, kRecord, kLevelTimeLimit}) {
        if (command.count(name) > 0) {
            return true;
        }
    }
    return false;
}

int PlayWithBot(const BotPlayOptions& options, const SetupOptions& setup) {
    // Outputs first: a path that cannot be written stops the command before the save is opened.
    std::optional<OutputFile> trace;
    std::optional<OutputFile> record;
    std::unique_ptr<session::Session> game;
    // Settled once, because the session gets it and the last summary line prints it; passing that
    // number as --seed repeats a run whose seed was drawn at random.
    const std::uint32_t seed = options.seed.value_or(std::random_device{}());
    try {
        if (!options.trace.empty()) {
            trace.emplace(options.trace);
        }
        if (!options.record.empty()) {
            record.emplace(options.record);
        }
        session::SessionOptions sessionOptions;
        sessionOptions.seed = seed;
        sessionOptions.bot = *session::ParseBotKind(options.bot);
        sessionOptions.shop = *session::ParseShopPolicy(options.shop);
        sessionOptions.store = OpenStore(setup);
        sessionOptions.assetsDir = setup.assetsDir;
        sessionOptions.analyticsFolder = AnalyticsFolder(setup);
        sessionOptions.levelTimeLimit = options.levelTimeLimit;
        game = std::make_unique<session::Session>(sessionOptions);
        // Recording is switched on before the first level, so the record covers the whole play.
        if (record) {
            game->KeepRecord();
        }
    } catch (const std::runtime_error& error) {
        // A runtime_error from the output files, the store or the session ends here as one line
        // and status 2. Other exception types pass on to the caller.
        std::cerr << "frostline: " << error.what() << '\n';
        return kError;
    }

    // Stays installed until the function returns, so information entries do not break up the
    // progress line on stderr.
    const ConsoleLog console;
    std::optional<session::TraceWriter> traceWriter;
    if (trace) {
        traceWriter.emplace(game->World(), trace->Stream());
    }
    // The terminal test is on stderr, where progress is drawn. Sending stdout to a file therefore
    // keeps the line that redraws in place.
    PlayProgress progress(std::cerr, ::isatty(STDERR_FILENO) == 1, options.levels);
    // Wall time is measured apart from played time, since a headless level need not run at the
    // speed of the game's clock.
    const auto wallStart = std::chrono::steady_clock::now();
    const session::PlayOutcome outcome = game->PlayLevels(
        options.levels,
        [&](const session::LevelSummary& level, bool ended) { progress.Show(level, ended); });
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    // A stuck level can leave its progress line open; this ends it before the report is printed.
    progress.Finish();
    // The writer holds the trace's stream, so it has to go before the file is closed below.
    traceWriter.reset();

    if (options.json) {
        PrintLevelJson(std::cout, game->Summaries());
    } else {
        PrintLevelTable(std::cout, game->Summaries());
    }
    std::cerr << fmt::format("frostline: {} level(s), {:.1f} s of play in {:.2f} s (seed {})\n",
                             game->Summaries().size(), game->PlayedSeconds(), wall.count(), seed);
    // The report is already printed by now, so a failed write costs the file but not the results.
    try {
        if (record) {
            session::WriteSessionRecord(game->Record(), record->Stream());
            record->Close();
        }
        if (trace) {
            trace->Close();
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "frostline: " << error.what() << '\n';
        return kError;
    }
    // Checked after the files are closed, so a stuck run still leaves its record and trace. A
    // write error takes precedence: it returns 2 before this test is reached.
    if (!outcome.finished) {
        std::cerr << "frostline: stuck: " << outcome.stuck << '\n';
        return kStuck;
    }
    return 0;
}

}  // namespace frostline
