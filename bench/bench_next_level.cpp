// From the end screen to the next level's home screen: the claim press that completes the
// level, and the frame that reloads the Game scene and boots it (managers, screens and their
// templates, the leaderboard's 301 rows, the next stage and its skaters). Getting to the end
// screen is left out of the timing. The baseline is a bare load of the same scene, for the
// same world, with no level behind it.
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/QuietLog.h"
#include "core/GameEvents.h"
#include "engine/assets/SceneFiles.h"
#include "engine/kits/AdFormat.h"
#include "engine/kits/AdMediation.h"
#include "engine/loop/World.h"
#include "engine/runtime/PressPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/RegisterGame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class GameWorld {
  public:
    GameWorld() {
        RegisterGame(world);
        engine::SceneFiles::Install(world);
        // The end screen's interstitial would stop the clock for its show time.
        auto& mediation = world.Service<engine::AdMediation>();
        engine::AdBehaviour noInterstitials = mediation.Behaviour(engine::AdFormat::Interstitial);
        noInterstitials.failToLoad = true;
        mediation.SetBehaviour(engine::AdFormat::Interstitial, noInterstitials);
    }
    ~GameWorld() { engine::PlayerPrefs::SetStore(nullptr); }

    // A first-time player's level, won as its landing wins it, up to the open end screen.
    bool ToEndScreen() {
        engine::PlayerPrefs::SetStore(std::make_shared<engine::MemoryPreferenceStore>());
        if (!world.LoadSceneNow("Game")) {
            return false;
        }
        Frames(1);
        GameEvents::Publish(GameEvents::ActivitySatisfied{});
        Frames(100);
        return Shown("EndScreen/View");
    }
    bool Shown(const char* path) {
        engine::GameObject* canvas = world.Find("Canvas");
        engine::Transform* found = canvas ? canvas->GetTransform()->Find(path) : nullptr;
        return found && found->GetGameObject()->ActiveInHierarchy();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kFrame);
        }
    }

    engine::World world;
};

void BM_EndScreenToNextHome(benchmark::State& state) {
    bench::QuietLog quiet;
    GameWorld game;
    for (auto _ : state) {
        state.PauseTiming();
        const bool atEnd = game.ToEndScreen();
        state.ResumeTiming();
        if (!atEnd || !engine::PressPath::Press(game.world, "Claim", kFrame)) {
            state.SkipWithError("the end screen does not open or take the claim");
            return;
        }
        game.Frames(1);
        if (!game.Shown("HomeScreen/View")) {
            state.SkipWithError("the next level does not open on the home screen");
            return;
        }
    }
}
BENCHMARK(BM_EndScreenToNextHome)->Unit(benchmark::kMillisecond);

void BM_BareSceneLoadBaseline(benchmark::State& state) {
    bench::QuietLog quiet;
    GameWorld game;
    engine::PlayerPrefs::SetStore(std::make_shared<engine::MemoryPreferenceStore>());
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.world.LoadSceneNow("Game"));
        game.Frames(1);
    }
}
BENCHMARK(BM_BareSceneLoadBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
