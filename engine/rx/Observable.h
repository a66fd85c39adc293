#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/loop/StreamScheduler.h"
#include "engine/loop/World.h"

namespace engine {

template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;

    void Next(const T& value) const {
        if (onNext) {
            onNext(value);
        }
    }
    void Completed() const {
        if (onCompleted) {
            onCompleted();
        }
    }
};

// A cold stream: each subscription runs the subscribe function, which wires the observer to
// its source and returns the subscription that ends the wiring. Delivery is synchronous unless
// an operator moves it to the world's stream scheduler. Operator state is owned by the
// subscription and by the source's entry for it, never by both in a cycle, so it is released as
// soon as either ends.
template <class T>
class Observable {
  public:
    using SubscribeFunction = std::function<Subscription(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    // An empty observable (from a missing source) never delivers.
    explicit operator bool() const { return static_cast<bool>(subscribe_); }

    Subscription Subscribe(std::function<void(const T&)> onNext,
                           std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }
    Subscription Subscribe(Observer<T> observer) const {
        return subscribe_ ? subscribe_(std::move(observer)) : Subscription();
    }

    Observable Where(std::function<bool(const T&)> predicate) const {
        auto source = *this;
        return Observable([source, predicate](Observer<T> observer) {
            return source.Subscribe(
                [observer, predicate](const T& value) {
                    if (predicate(value)) {
                        observer.Next(value);
                    }
                },
                observer.onCompleted);
        });
    }

    template <class F, class R = std::invoke_result_t<F, const T&>>
    Observable<R> Select(F selector) const {
        auto source = *this;
        return Observable<R>([source, selector](Observer<R> observer) {
            return source.Subscribe(
                [observer, selector](const T& v) { observer.Next(selector(v)); },
                observer.onCompleted);
        });
    }

    // The first value, then completion; the source subscription ends at once.
    Observable First() const {
        auto source = *this;
        return Observable([source](Observer<T> observer) {
            auto state = std::make_shared<FirstState>();
            state->upstream = source.Subscribe(
                [observer, state](const T& value) {
                    if (state->done) {
                        return;
                    }
                    state->done = true;
                    observer.Next(value);
                    observer.Completed();
                    state->upstream.Dispose();
                },
                [observer, state] {
                    if (!state->done) {
                        state->done = true;
                        observer.Completed();
                    }
                });
            // The source may have delivered during Subscribe, before the handle existed.
            if (state->done) {
                state->upstream.Dispose();
            }
            return Subscription([state] {
                state->done = true;
                state->upstream.Dispose();
            });
        });
    }

    // Each value is delivered in the stream step of the frame `frames` later.
    Observable DelayFrame(int frames) const {
        return Deferred([frames](StreamScheduler& scheduler, std::function<void()> deliver) {
            return scheduler.AtFrame(World::Current().GetClock().frameCount + frames,
                                     std::move(deliver));
        });
    }

    // Each value is delivered after the given seconds of scaled game time.
    Observable Delay(float seconds) const {
        return Deferred([seconds](StreamScheduler& scheduler, std::function<void()> deliver) {
            return scheduler.AfterSeconds(seconds, std::move(deliver));
        });
    }

    // Groups values into bursts: a burst is delivered once no value has arrived for
    // quietSeconds of game time (a throttle feeding a buffer, as used for double taps).
    Observable<std::vector<T>> GroupBursts(float quietSeconds) const {
        auto source = *this;
        return Observable<std::vector<T>>(
            [source, quietSeconds](Observer<std::vector<T>> observer) {
                auto state = std::make_shared<BurstState>();
                std::weak_ptr<StreamScheduler> streams = World::Current().StreamsRef();
                std::weak_ptr<BurstState> weakState = state;
                state->upstream =
                    source.Subscribe([weakState, observer, quietSeconds, streams](const T& v) {
                        auto state = weakState.lock();
                        auto scheduler = streams.lock();
                        if (!state || !scheduler) {
                            return;
                        }
                        state->buffer.push_back(v);
                        state->timer = scheduler->AfterSeconds(quietSeconds, [weakState, observer] {
                            if (auto state = weakState.lock()) {
                                observer.Next(std::exchange(state->buffer, {}));
                            }
                        });
                    });
                return Subscription(std::shared_ptr<Connection>(state));
            });
    }

  private:
    struct FirstState {
        Subscription upstream;
        bool done = false;
    };
    // Owned by the downstream subscription alone: the source and the scheduler refer to it
    // weakly, so dropping that subscription releases everything.
    struct BurstState final : Connection {
        Subscription upstream;
        Subscription timer;
        std::vector<T> buffer;

        void Disconnect() override {
            upstream.Dispose();
            timer.Dispose();
        }
        bool Connected() const override { return !upstream.IsDisposed(); }
    };
    struct DeferredState final : Connection {
        Subscription upstream;
        std::vector<Subscription> pending;

        void Disconnect() override {
            upstream.Dispose();
            pending.clear();
        }
        bool Connected() const override { return !upstream.IsDisposed(); }
    };

    // Re-delivers each value through the scheduler of the world it was subscribed in;
    // disposing cancels undelivered values.
    template <class Schedule>
    Observable Deferred(Schedule schedule) const {
        auto source = *this;
        return Observable([source, schedule](Observer<T> observer) {
            auto state = std::make_shared<DeferredState>();
            std::weak_ptr<StreamScheduler> streams = World::Current().StreamsRef();
            std::weak_ptr<DeferredState> weakState = state;
            state->upstream = source.Subscribe([weakState, observer, schedule,
                                                streams](const T& v) {
                auto state = weakState.lock();
                auto scheduler = streams.lock();
                if (!state || !scheduler) {
                    return;
                }
                std::erase_if(state->pending, [](const Subscription& s) { return s.IsDisposed(); });
                state->pending.push_back(schedule(*scheduler, [observer, v] { observer.Next(v); }));
            });
            return Subscription(std::shared_ptr<Connection>(state));
        });
    }

    SubscribeFunction subscribe_;
};

namespace rx {

// One value (0) after the given seconds of scaled game time, then completion. A timer of 0
// fires at the stream scheduler's next step.
Observable<std::int64_t> Timer(float seconds);

// The frame count, once per frame in the stream step.
Observable<std::int64_t> EveryUpdate();

}  // namespace rx
}  // namespace engine
