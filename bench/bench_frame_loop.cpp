// The frame loop's overhead: a world frame over 10,000 components with an empty Update, beside
// the same number of virtual calls in a plain loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"

namespace {

constexpr int kComponents = 10000;

class EmptyUpdate : public engine::Component {
  protected:
    void Update() override {}
};

struct Callable {
    virtual ~Callable() = default;
    virtual void Update() = 0;
};
struct EmptyCallable final : Callable {
    void Update() override { benchmark::ClobberMemory(); }
};

void WorldFrame(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kComponents; ++i) {
        engine::GameObject::Create("object")->AddComponent<EmptyUpdate>();
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(WorldFrame)->Unit(benchmark::kMicrosecond);

void PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Callable>> objects;
    for (int i = 0; i < kComponents; ++i) {
        objects.push_back(std::make_unique<EmptyCallable>());
    }
    for (auto _ : state) {
        for (auto& object : objects) {
            object->Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
