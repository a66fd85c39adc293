// Whole skating levels played headless by the scripted presser (perfect presses 0.1 s after
// each prompt), as game seconds per wall second and frames per second, beside the same number
// of frames of an empty world; and the scene reload that follows a completed level, beside
// instantiating its stage alone.
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/QuietLog.h"
#include "core/ActivityManager.h"
#include "core/GameEvents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/RegisterGame.h"
#include "gameplay/Player.h"
#include "tests/gameplay/ScriptedPresser.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kPressDelay = 0.1f;
// A level that has not ended by then is broken; the benchmark says so.
constexpr double kLongestLevel = 120.0;

// A fresh game on an in-memory store whose progress selects the level to play.
class Game {
  public:
    Game(int levelsCompleted, int trackLevelIndex) {
        engine::PlayerPrefs::SetStore(store_);
        store_->SetInt("LevelsCleared", levelsCompleted);
        store_->SetInt("TrackLevelIndex", trackLevelIndex);
        engine::World& world = driver_.GetWorld();
        RegisterGame(world);
        engine::SceneFiles::Install(world);
    }
    ~Game() {
        GameEvents::Dispose();
        engine::PlayerPrefs::SetStore(nullptr);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Boots the scene with a presser and starts the prepared level, as the home screen does.
    bool Start() {
        if (!driver_.LoadScene("Game")) {
            return false;
        }
        engine::GameObject::Create("Presser")->AddComponent<game::testing::ScriptedPresser>(
            kPressDelay);
        driver_.StepFrames(1);
        GameEvents::Publish(GameEvents::ActivityStart{});
        player_ = engine::FindObjectOfType<Player>();
        return static_cast<bool>(player_);
    }
    // Frames until the player lands on an end point; 0 if it never does.
    int PlayToLanding() {
        const engine::Clock& clock = driver_.GetWorld().GetClock();
        const double until = clock.time + kLongestLevel;
        int frames = 0;
        while (player_ && !player_->EndPointReached() && clock.time < until) {
            driver_.StepFrames(1);
            ++frames;
        }
        return player_ && player_->EndPointReached() ? frames : 0;
    }
    engine::HeadlessDriver& Driver() { return driver_; }

  private:
    std::shared_ptr<engine::MemoryPreferenceStore> store_ =
        std::make_shared<engine::MemoryPreferenceStore>();
    engine::HeadlessDriver driver_{{kFrame, 1u}};
    engine::Handle<Player> player_;
};

// levelsCompleted 1 plays the second track stage; 2 the first rink stage.
void PlayLevel(benchmark::State& state, int levelsCompleted) {
    bench::QuietLog quiet;
    double gameSeconds = 0.0;
    double frames = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(levelsCompleted, 1);
        if (!game->Start()) {
            state.SkipWithError("the level does not start");
            return;
        }
        state.ResumeTiming();
        const int played = game->PlayToLanding();
        state.PauseTiming();
        if (played == 0) {
            state.SkipWithError("the level does not end with a landing");
            return;
        }
        frames += played;
        gameSeconds += played * kFrame;
        game.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void TrackLevel(benchmark::State& state) {
    PlayLevel(state, 1);
}
BENCHMARK(TrackLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

void RinkLevel(benchmark::State& state) {
    PlayLevel(state, 2);
}
BENCHMARK(RinkLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor under the levels: as many frames of a world with nothing in it.
void EmptyWorldFrames(benchmark::State& state) {
    constexpr int kFrames = 1800;
    double frames = 0.0;
    for (auto _ : state) {
        engine::HeadlessDriver driver{{kFrame, 1u}};
        driver.StepFrames(kFrames);
        benchmark::DoNotOptimize(driver.GetWorld().GetClock().frameCount);
        frames += kFrames;
    }
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(EmptyWorldFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// The frame after ActivityComplete: the old scene goes, the Game scene loads and prepares the
// next level (stage, player and partner).
void SceneReload(benchmark::State& state) {
    bench::QuietLog quiet;
    Game game(1, 1);
    if (!game.Start()) {
        state.SkipWithError("the level does not start");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        GameEvents::Publish(GameEvents::ActivityStart{});
        GameEvents::Publish(GameEvents::ActivityComplete{});
        state.ResumeTiming();
        game.Driver().StepFrames(1);
        benchmark::DoNotOptimize(ActivityManager::CurrentActivity());
    }
    if (!ActivityManager::CurrentActivity()) {
        state.SkipWithError("the reloaded scene prepared no level");
    }
}
BENCHMARK(SceneReload)->Unit(benchmark::kMillisecond)->UseRealTime();

// Instantiating the same stage template alone, already loaded.
void InstantiateStage(benchmark::State& state) {
    bench::QuietLog quiet;
    Game game(1, 1);
    const auto stage = engine::Resources::Load<engine::Template>("Stages/Track1");
    if (!stage) {
        state.SkipWithError("Stages/Track1 does not load");
        return;
    }
    for (auto _ : state) {
        engine::GameObject* root = engine::Instantiate(stage);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        engine::DestroyImmediate(root);
        game.Driver().StepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateStage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
