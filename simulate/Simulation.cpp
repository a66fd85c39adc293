/*
 * Runs a shard's players on worker threads and gathers their records into one set of result files.
 * Options and content are checked and the output is opened before the threads start. Workers then
 * claim places from a shared counter, play them and pass the records through a reordering buffer,
 * while the calling thread waits and reports progress. The first failure stops further claims and
 * is thrown once all workers have joined; otherwise the output is finished and the totals
 * returned.
 */
#include "simulate/Simulation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/assets/AssetFolders.h"
#include "engine/assets/ParsedFiles.h"
#include "session/ContentFingerprint.h"
#include "simulate/GameLog.h"
#include "simulate/PlayerRun.h"
#include "simulate/SimulationOutput.h"

namespace simulate {
namespace {

// The longest the calling thread waits for the run to end before it reports progress again.
constexpr auto kProgressInterval = std::chrono::milliseconds(200);

void Check(const SimulationOptions& options) {
    if (options.players < 1) {
        throw std::invalid_argument(
            fmt::format("--players must be 1 or more, not {}", options.players));
    }
    if (options.levels < 1) {
        throw std::invalid_argument(
            fmt::format("--levels must be 1 or more, not {}", options.levels));
    }
    if (options.threads < 0) {
        throw std::invalid_argument(fmt::format(
            "--threads must be 1 or more (or 0 for one per core), not {}", options.threads));
    }
    if (!options.shard.Valid()) {
        throw std::invalid_argument(fmt::format(
            "the shard {} does not exist: K must be from 0 to M - 1", ToString(options.shard)));
    }
}

// The content's fingerprint, once the folder is known to hold the game's scene.
std::string Fingerprint(const std::filesystem::path& content) {
    const std::filesystem::path scene = content / "Scenes" / "Game.json";
    if (!std::filesystem::is_regular_file(scene)) {
        throw std::runtime_error(
            fmt::format("{} is no content folder: it has no {}", content.string(), scene.string()));
    }
    // Becomes part of the run's information, so results from different content can be told apart.
    return session::ContentFingerprint(content);
}

// Hands players to the output in order of their place in the shard, whatever order the
// threads finish them in; at most about one player per thread waits.
class InOrder {
  public:
    explicit InOrder(SimulationOutput& output) : output_(output) {}

    // If places 2 and 0 finish first, 2 waits and 0 is written; when 1 arrives, the loop writes 1
    // and then 2. The output is called under the lock, so it never sees two threads at once. A
    // place that never arrives holds back all later ones, which happens only in a run that fails.
    void Put(int place, PlayerRecord player) {
        const std::lock_guard lock(mutex_);
        waiting_.emplace(place, std::move(player));
        for (auto next = waiting_.find(next_); next != waiting_.end();
             next = waiting_.find(next_)) {
            output_.Add(next->second);
            waiting_.erase(next);
            ++next_;
        }
    }

  private:
    SimulationOutput& output_;
    std::mutex mutex_;
    std::map<int, PlayerRecord> waiting_;
    int next_ = 0;
};

}  // namespace

int ThreadsFor(const SimulationOptions& options) {
    if (options.threads > 0) {
        return options.threads;
    }
    // The standard library may return 0 when it cannot tell the number of cores; the run still
    // needs one thread.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

SimulationResult Simulate(const SimulationOptions& options,
                          const std::function<void(const SimulationProgress&)>& progress) {
    Check(options);
    RunInfo run;
    run.players = options.players;
    run.levels = options.levels;
    run.bots = options.bots;
    run.shop = options.shop;
    run.seed = options.seed;
    run.shard = options.shard;
    run.content =
        Fingerprint(options.assets.empty() ? engine::AssetFolders::DefaultRoot() : options.assets);
    SimulationOutput output(options.out, run);

    const int players = options.shard.PlayersOf(options.players);
    // More threads than players would have nothing to do. A shard without players still starts
    // one, which finds no place to claim, and the wait below ends at once.
    const int threads = std::clamp(ThreadsFor(options), 1, std::max(players, 1));
    // One cache of parsed files is shared by all workers through these settings.
    const PlaySettings settings{options.levels, options.shop, options.assets,
                                std::make_shared<engine::ParsedFiles>()};
    std::atomic<int> next{0};
    std::atomic<std::int64_t> levelsDone{0};
    // Guards playersDone and failure; the two atomics above are used without it.
    std::mutex mutex;
    std::condition_variable changed;
    int playersDone = 0;
    std::string failure;
    GameLog log;
    InOrder inOrder(output);

    const auto work = [&] {
        const GameLog::ThreadSink sink(log);
        // The increment hands each place to exactly one worker. Places count within the shard, and
        // PlayerAt turns them into run numbers: in shard 1/4, place 2 is player 9.
        for (int place = next++; place < players; place = next++) {
            const int number = options.shard.PlayerAt(place);
            std::string error;
            try {
                // The setup comes from the run's seed and the player's number, not from the
                // thread, so it does not matter which worker takes the player.
                const PlayerSetup player = SetUpPlayer(options.seed, options.bots, number);
                inOrder.Put(place, PlayPlayer(player, settings, [&levelsDone] { ++levelsDone; }));
            } catch (const std::exception& caught) {
                error = fmt::format("player {}: {}", number, caught.what());
            }
            const std::lock_guard lock(mutex);
            // A failed player counts too.
            ++playersDone;
            // Only the first failure is kept; later ones from players already under way are
            // dropped.
            if (!error.empty() && failure.empty()) {
                failure = std::move(error);
                // The others stop after the player they are playing.
                next = players;
            }
            changed.notify_one();
        }
    };

    const auto start = std::chrono::steady_clock::now();
    const auto report = [&](int done) {
        if (progress) {
            progress(
                {done, players, levelsDone.load(),
                 static_cast<std::int64_t>(players) * options.levels,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()});
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back(work);
    }
    {
        std::unique_lock lock(mutex);
        // Wakes early when the last player is done or one has failed, and otherwise after each
        // interval. The condition is read under the lock.
        while (!changed.wait_for(lock, kProgressInterval,
                                 [&] { return playersDone == players || !failure.empty(); })) {
            const int done = playersDone;
            // The callback runs unlocked, so slow drawing does not hold up workers that want to
            // count a finished player.
            lock.unlock();
            report(done);
            lock.lock();
        }
    }
    // Workers use this function's locals by reference, so all must end before it returns or
    // throws. After the joins, the failure, the output and the log can be read without a lock.
    for (std::thread& worker : workers) {
        worker.join();
    }
    if (!failure.empty()) {
        throw std::runtime_error(fmt::format("the simulation stopped: {}", failure));
    }
    // Makes sure that the callback sees the finished state, even if the run ended within the first
    // interval.
    report(players);

    SimulationResult result;
    result.players = players;
    result.levels = levelsDone.load();
    result.threads = threads;
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Must come after the joins, when every record has been added. The time above is taken before
    // it and so leaves out the summary, plots and report.
    result.plots = output.Finish();
    result.stuckPlayers = output.StuckPlayers();
    result.gameLog = log.Lines();
    return result;
}

}  // namespace simulate
