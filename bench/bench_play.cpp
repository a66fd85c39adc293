// A perfect bot's session of 100 levels, as `frostline play --levels 100 --bot perfect
// --memory-store` plays it: through every screen, on one core, as game seconds (and frames) per
// wall second; beside it the floor, as many frames of a world with nothing in it. bench_level
// measures the skating alone, with the tests' scripted presser.
#include <benchmark/benchmark.h>

#include "bench/QuietLog.h"
#include "engine/runtime/HeadlessDriver.h"
#include "session/Session.h"

namespace {

constexpr int kLevels = 100;

void PerfectBotSession(benchmark::State& state) {
    bench::QuietLog quiet;
    double gameSeconds = 0.0;
    double frames = 0.0;
    double levels = 0.0;
    for (auto _ : state) {
        session::SessionOptions options;
        options.seed = 1;
        options.bot = session::BotKind::Perfect;
        session::Session game(options);
        const session::PlayOutcome outcome = game.PlayLevels(kLevels);
        if (!outcome.finished) {
            state.SkipWithError(outcome.stuck.c_str());
            return;
        }
        gameSeconds += game.World().GetClock().time;
        frames += static_cast<double>(game.Frames());
        levels += static_cast<double>(game.Summaries().size());
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["levels_per_s"] = benchmark::Counter(levels, benchmark::Counter::kIsRate);
}
BENCHMARK(PerfectBotSession)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

// The floor: frames of an empty world, as many per iteration as a level has.
void EmptyWorldFrames(benchmark::State& state) {
    constexpr int kFrames = 3600;
    double frames = 0.0;
    for (auto _ : state) {
        engine::HeadlessDriver driver{{1.0f / 60.0f, 1u}};
        driver.StepFrames(kFrames);
        benchmark::DoNotOptimize(driver.GetWorld().GetClock().frameCount);
        frames += kFrames;
    }
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(EmptyWorldFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
