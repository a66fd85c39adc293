#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Observable.h"

namespace engine {

// A hot stream: OnNext delivers to the current observers synchronously, in subscription order,
// without buffering. Observers added during a delivery miss that value; observers removed
// during a delivery are not called again.
template <class T>
class Subject {
  public:
    Subject() : state_(std::make_shared<State>()) {}

    void OnNext(const T& value) const {
        // Held for the delivery: a handler may dispose the broker that owns this subject.
        const std::shared_ptr<State> keepAlive = state_;
        State& state = *keepAlive;
        if (state.disposed || state.completed) {
            return;
        }
        ++state.delivering;
        const std::size_t count = state.observers.size();
        for (std::size_t i = 0; i < count && !state.disposed; ++i) {
            // Copy: a handler may subscribe, which can grow the list under us.
            std::shared_ptr<Entry> entry = state.observers[i];
            if (entry->active) {
                entry->observer.Next(value);
            }
        }
        --state.delivering;
        state.Compact();
    }

    void OnCompleted() const {
        State& state = *state_;
        if (state.disposed || state.completed) {
            return;
        }
        state.completed = true;
        auto observers = std::move(state.observers);
        state.observers.clear();
        for (auto& entry : observers) {
            if (entry->active) {
                entry->active = false;
                entry->observer.Completed();
            }
        }
    }

    // After disposal nothing is delivered and new subscriptions are inert.
    void Dispose() const {
        state_->disposed = true;
        for (auto& entry : state_->observers) {
            entry->active = false;
        }
        state_->Compact();
    }
    bool IsDisposed() const { return state_->disposed; }
    bool HasObservers() const {
        for (const auto& entry : state_->observers) {
            if (entry->active) {
                return true;
            }
        }
        return false;
    }

    Observable<T> AsObservable() const {
        std::weak_ptr<State> weak = state_;
        return Observable<T>([weak](Observer<T> observer) {
            auto state = weak.lock();
            if (!state || state->disposed || state->completed) {
                return Disposable::Empty();
            }
            auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
            state->observers.push_back(entry);
            return Disposable([weak, entry] {
                entry->active = false;
                if (auto alive = weak.lock()) {
                    alive->Compact();
                }
            });
        });
    }

  private:
    struct Entry {
        Observer<T> observer;
        bool active;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> observers;
        int delivering = 0;
        bool completed = false;
        bool disposed = false;

        void Compact() {
            if (delivering == 0) {
                std::erase_if(observers, [](const auto& entry) { return !entry->active; });
            }
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
