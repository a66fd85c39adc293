// Publishing a record to 1, 10 and 100 subscribers through the game's bus and through the
// engine's message broker, beside calling the same number of std::function handlers in a plain
// loop (the baseline: indirect calls the compiler cannot fold, with the sum kept observable).
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/GameEvents.h"
#include "engine/loop/World.h"
#include "engine/rx/MessageBroker.h"

namespace {

struct Message {
    int value;
};

// With 10 subscribers one publish raises sum by 10 and counts as 10 items, so the item rate is per
// handler call and can be compared across the three sizes.
void GameEventsPublish(benchmark::State& state) {
    engine::World world;
    GameEvents::Init();
    int sum = 0;
    // Declared after sum, so it is destroyed first, while the int its handlers refer to still
    // exists.
    std::vector<engine::Subscription> subscriptions;
    for (int i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(GameEvents::Receive<GameEvents::AddToWallet>().Subscribe(
            [&sum](const GameEvents::AddToWallet& m) { sum += m.Amount; }));
    }
    for (auto _ : state) {
        GameEvents::Publish(GameEvents::AddToWallet{1});
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(GameEventsPublish)->Arg(1)->Arg(10)->Arg(100);

void BrokerPublish(benchmark::State& state) {
    engine::World world;
    engine::MessageBroker broker;
    int sum = 0;
    // Declared last, so it goes before both the broker and sum.
    std::vector<engine::Subscription> subscriptions;
    for (int i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(
            broker.Receive<Message>().Subscribe([&sum](const Message& m) { sum += m.value; }));
    }
    for (auto _ : state) {
        broker.Publish(Message{1});
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BrokerPublish)->Arg(1)->Arg(10)->Arg(100);

void PlainFunctionLoop(benchmark::State& state) {
    int sum = 0;
    std::vector<std::function<void(const Message&)>> handlers;
    for (int i = 0; i < state.range(0); ++i) {
        handlers.push_back([&sum](const Message& m) { sum += m.value; });
    }
    for (auto _ : state) {
        // Built once per iteration, as the two publishing benchmarks do, so its construction
        // counts in all three.
        Message message{1};
        for (auto& handler : handlers) {
            handler(message);
        }
        // Makes the compiler assume memory is read here, so sum is stored in every iteration
        // instead of being folded into one final addition.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sum);
    // Every handler adds 1 per iteration: 10 handlers over 1000 iterations must give 10000. A
    // mismatch reports an error instead of a timing.
    if (sum != static_cast<int>(state.iterations() * state.range(0))) {
        state.SkipWithError("the baseline did not call every handler");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainFunctionLoop)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
