// Simulated players × levels per wall second: `frostline simulate` on 1 to 8 worker threads and
// on every core, over the same 64 players × 10 levels of the mixed crowd, beside the baseline of
// the same players' sessions played one after the other in a plain loop, without the
// simulator's threads, files or summary. The simulator on one thread should match the loop; on
// T threads it should reach 0.8 × T of it up to 8 cores. Last, the target case: 1,000 players
// × 20 levels on 8 threads in under a minute.
#include <filesystem>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "session/Session.h"
#include "simulate/GameLog.h"
#include "simulate/PlayerSetup.h"
#include "simulate/Simulation.h"

namespace {

constexpr int kPlayers = 64;
constexpr int kLevels = 10;
constexpr std::uint64_t kSeed = 1;

std::filesystem::path OutputFolder() {
    return std::filesystem::temp_directory_path() /
           ("frostline-bench-simulate-" + std::to_string(::getpid()));
}

void SessionsInALoop(benchmark::State& state) {
    // The games' log goes where the simulator's goes: counted, not printed.
    simulate::GameLog log;
    const simulate::GameLog::ThreadSink sink(log);
    double levels = 0.0;
    for (auto _ : state) {
        for (int number = 0; number < kPlayers; ++number) {
            const simulate::PlayerSetup player =
                simulate::SetUpPlayer(kSeed, simulate::BotChoice::Mix, number);
            session::SessionOptions options;
            options.seed = player.seed;
            options.bot = player.bot;
            options.shop = session::ShopPolicy::Greedy;
            options.utcTime = player.utcTime;
            session::Session game(options);
            game.PlayLevels(kLevels);
            levels += static_cast<double>(game.Summaries().size());
        }
    }
    benchmark::DoNotOptimize(levels);
    state.counters["levels_per_s"] = benchmark::Counter(levels, benchmark::Counter::kIsRate);
}
BENCHMARK(SessionsInALoop)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void RunSimulation(benchmark::State& state, int players, int levels, int threads) {
    simulate::SimulationOptions options;
    options.players = players;
    options.levels = levels;
    options.bots = simulate::BotChoice::Mix;
    options.seed = kSeed;
    options.threads = threads;
    options.out = OutputFolder();
    double played = 0.0;
    for (auto _ : state) {
        const simulate::SimulationResult result = simulate::Simulate(options);
        played += static_cast<double>(result.levels);
    }
    std::filesystem::remove_all(options.out);
    state.counters["threads"] = simulate::ThreadsFor(options);
    state.counters["levels_per_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}

void Simulate(benchmark::State& state) {
    RunSimulation(state, kPlayers, kLevels, static_cast<int>(state.range(0)));
}
BENCHMARK(Simulate)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

void Simulate1000PlayersOf20Levels(benchmark::State& state) {
    RunSimulation(state, 1000, 20, 8);
}
BENCHMARK(Simulate1000PlayersOf20Levels)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
