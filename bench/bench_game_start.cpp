#include <benchmark/benchmark.h>

#include "bench/QuietLog.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/loop/World.h"
#include "game/RegisterGame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A world that loads the shipped scenes, on a fresh in-memory store.
class GameWorld {
  public:
    GameWorld() {
        RegisterGame(world);
        engine::SceneFiles::Install(world);
    }

    // Loading replaces the previous scene, as a level's reload does; the first frame runs the
    // start-up's first-frame step.
    bool StartScene() {
        const bool loaded = world.LoadSceneNow("Game");
        world.Step(kFrame);
        return loaded;
    }
    void Step() { world.Step(kFrame); }

  private:
    engine::World world;
};

// Bus Init and the managers' Init (creation step) through the first frame of the Game scene.
void BM_GameSceneStart(benchmark::State& state) {
    GameWorld game;
    bench::QuietLog quiet;
    if (!game.StartScene()) {
        state.SkipWithError("the Game scene does not load");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.StartScene());
    }
}
BENCHMARK(BM_GameSceneStart);

// One frame of the started scene, for comparison.
void BM_GameSceneFrame(benchmark::State& state) {
    GameWorld game;
    bench::QuietLog quiet;
    if (!game.StartScene()) {
        state.SkipWithError("the Game scene does not load");
        return;
    }
    for (auto _ : state) {
        game.Step();
    }
}
BENCHMARK(BM_GameSceneFrame);

}  // namespace
