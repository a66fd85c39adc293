// The frame loop's overhead: a world frame over 10,000 components with an empty Update, beside
// the same number of virtual Update calls in a raw loop. The baseline's calls are real indirect
// calls: two implementations alternate and neither is visible as the only one, so the compiler
// can neither devirtualise nor fold them (check with objdump: the loop holds `call *`).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"

// Outside an anonymous namespace, so no translation unit can know every derived class.
struct FrameLoopCallable {
    virtual ~FrameLoopCallable() = default;
    virtual void Update() = 0;
};
struct FrameLoopEmptyA : FrameLoopCallable {
    [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
};
struct FrameLoopEmptyB : FrameLoopCallable {
    [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
};

class FrameLoopEmptyUpdateA : public engine::Component {
  protected:
    [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
};
class FrameLoopEmptyUpdateB : public engine::Component {
  protected:
    [[gnu::noinline]] void Update() override { benchmark::ClobberMemory(); }
};

namespace {

constexpr int kObjects = 10000;

void WorldFrame(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* object = engine::GameObject::Create("object");
        if (i % 2 == 0) {
            object->AddComponent<FrameLoopEmptyUpdateA>();
        } else {
            object->AddComponent<FrameLoopEmptyUpdateB>();
        }
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(WorldFrame)->Unit(benchmark::kMicrosecond);

void RawVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<FrameLoopCallable>> objects;
    for (int i = 0; i < kObjects; ++i) {
        if (i % 2 == 0) {
            objects.push_back(std::make_unique<FrameLoopEmptyA>());
        } else {
            objects.push_back(std::make_unique<FrameLoopEmptyB>());
        }
    }
    for (auto _ : state) {
        for (auto& object : objects) {
            object->Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(RawVirtualLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
