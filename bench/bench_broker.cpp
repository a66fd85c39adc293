// Publishing through the message broker to 1, 10 and 100 subscribers, beside calling the same
// number of std::function handlers in a plain loop.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/loop/World.h"
#include "engine/rx/MessageBroker.h"

namespace {

struct Message {
    int value;
};

void BrokerPublish(benchmark::State& state) {
    engine::World world;
    engine::MessageBroker broker;
    int sum = 0;
    std::vector<engine::Disposable> subscriptions;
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

void PlainFunctionCalls(benchmark::State& state) {
    int sum = 0;
    std::vector<std::function<void(const Message&)>> handlers;
    for (int i = 0; i < state.range(0); ++i) {
        handlers.push_back([&sum](const Message& m) { sum += m.value; });
    }
    for (auto _ : state) {
        Message message{1};
        for (auto& handler : handlers) {
            handler(message);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainFunctionCalls)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
