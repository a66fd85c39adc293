// The leaderboard's redraw at the end of a level or after a rename: 301 rows and 300
// separators from the shipped screen, row templates and names list, built afresh and the old
// ones removed in the frame that follows. Target: 2 ms. The baseline instantiates the same
// row and separator templates directly, with nothing else done.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/RegisterGame.h"
#include "progression/Leaderboard.h"
#include "progression/LeaderboardViewController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The shipped leaderboard screen on a canvas, shown and initialised as start-up does.
class BoardWorld {
  public:
    BoardWorld() {
        engine::PlayerPrefs::SetStore(std::make_shared<engine::MemoryPreferenceStore>());
        RegisterGame(world);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* screen =
            engine::Instantiate(engine::Resources::Load<engine::Template>("UI/LeaderboardScreen"),
                                canvas->GetTransform());
        if (auto* controller =
                screen ? screen->GetComponent<LeaderboardViewController>() : nullptr) {
            controller->Init();
            controller->ToggleLeaderboard(true);
            board = controller->Board()->Leaderboard();
        }
        if (board) {
            board->Init();
        }
        world.Step(kFrame);
    }
    ~BoardWorld() { engine::PlayerPrefs::SetStore(nullptr); }

    engine::World world;
    Leaderboard* board = nullptr;
};

void BM_LeaderboardRedraw(benchmark::State& state) {
    BoardWorld game;
    if (!game.board || game.board->Entries().size() != 301) {
        state.SkipWithError("the shipped leaderboard does not build 301 rows");
        return;
    }
    for (auto _ : state) {
        game.board->UpdateLeaderboardUI();
        game.world.Step(kFrame);
    }
    state.counters["rows"] =
        static_cast<double>(game.board->ScrollRect()->Content()->GetTransform()->ChildCount());
}
BENCHMARK(BM_LeaderboardRedraw)->Unit(benchmark::kMillisecond);

// The same objects made straight from the templates, and the previous ones destroyed.
void BM_InstantiateRowsBaseline(benchmark::State& state) {
    BoardWorld game;
    if (!game.board) {
        state.SkipWithError("the shipped leaderboard does not load");
        return;
    }
    const auto row = engine::Resources::Load<engine::Template>("UI/LeaderboardRow");
    const auto separator = engine::Resources::Load<engine::Template>("UI/LeaderboardSeparator");
    engine::Transform* container = game.board->ScrollRect()->Content()->GetTransform();
    for (auto _ : state) {
        for (engine::GameObject* old : container->GetGameObject()->ChildObjects()) {
            engine::Destroy(old);
        }
        for (std::size_t i = 0; i < game.board->Entries().size(); ++i) {
            benchmark::DoNotOptimize(engine::Instantiate(row, container));
            benchmark::DoNotOptimize(engine::Instantiate(separator, container));
        }
        game.world.Step(kFrame);
    }
    state.counters["rows"] = static_cast<double>(container->ChildCount());
}
BENCHMARK(BM_InstantiateRowsBaseline)->Unit(benchmark::kMillisecond);

// A frame of the shown board with nothing rebuilt.
void BM_BoardFrame(benchmark::State& state) {
    BoardWorld game;
    for (auto _ : state) {
        game.world.Step(kFrame);
    }
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMillisecond);

}  // namespace
