#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Observable.h"

namespace engine {

// A hot stream: OnNext delivers to the current observers synchronously, in subscription order,
// without buffering. Observers added during a delivery miss that value; observers removed
// during a delivery are not called again. A delivery costs one call per observer: no reference
// counting, and the list is compacted only after a removal.
template <class T>
class Subject {
  public:
    Subject() : state_(std::make_shared<State>()) {}
    ~Subject() {
        if (!state_) {
            return;
        }
        state_->Dispose();
        // A handler may destroy the subject it is being called from: the state then stays
        // until that delivery has unwound.
        if (state_->delivering > 0) {
            state_->self = std::move(state_);
        }
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) const {
        State* state = state_.get();
        if (state->disposed || state->completed) {
            return;
        }
        DeliveryScope scope(*state);
        // Disposal mid-delivery deactivates every entry, so `active` alone stops the loop's
        // calls; observers added meanwhile sit past `count`.
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *state->entries[i];
            if (entry.active) {
                entry.observer.Next(value);
            }
        }
    }

    void OnCompleted() const {
        State* state = state_.get();
        if (state->disposed || state->completed) {
            return;
        }
        state->completed = true;
        DeliveryScope scope(*state);
        const std::size_t count = state->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = *state->entries[i];
            if (entry.active) {
                entry.End();
                entry.observer.Completed();
            }
        }
    }

    // After disposal nothing is delivered and new subscriptions are inert.
    void Dispose() const { state_->Dispose(); }
    bool IsDisposed() const { return state_->disposed; }
    bool HasObservers() const {
        for (const auto& entry : state_->entries) {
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
                return Subscription();
            }
            auto entry = std::make_shared<Entry>(std::move(observer), state.get());
            state->entries.push_back(entry);
            return Subscription(std::weak_ptr<Connection>(entry));
        });
    }

  private:
    struct State;

    struct Entry final : Connection {
        Entry(Observer<T> observer, State* owner) : observer(std::move(observer)), owner(owner) {}

        void End() {
            active = false;
            owner->needsCompact = true;
        }
        void Disconnect() override {
            if (active && owner) {
                End();
                owner->CompactWhenIdle();
            }
        }
        bool Connected() const override { return active; }

        Observer<T> observer;
        // Cleared when the state goes first, so a late Dispose of the subscription is harmless.
        State* owner;
        bool active = true;
    };

    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        std::shared_ptr<State> self;
        int delivering = 0;
        bool needsCompact = false;
        bool completed = false;
        bool disposed = false;

        ~State() {
            // Releasing an observer can end other subscriptions of this subject.
            auto released = std::move(entries);
            for (auto& entry : released) {
                entry->owner = nullptr;
                entry->active = false;
            }
        }

        void Dispose() {
            disposed = true;
            for (auto& entry : entries) {
                if (entry->active) {
                    entry->End();
                }
            }
            CompactWhenIdle();
        }

        void CompactWhenIdle() {
            if (delivering > 0 || !needsCompact) {
                return;
            }
            needsCompact = false;
            // Ended entries are taken out before they are released: releasing an observer can
            // end further subscriptions of this subject, which must find the list whole.
            std::vector<std::shared_ptr<Entry>> ended;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (!entries[i]->active) {
                    ended.push_back(std::move(entries[i]));
                } else if (kept != i) {
                    entries[kept++] = std::move(entries[i]);
                } else {
                    ++kept;
                }
            }
            entries.resize(kept);
        }
    };

    // Counts a delivery in progress; when the outermost ends, compacts, or releases a state
    // whose subject was destroyed meanwhile.
    class DeliveryScope {
      public:
        explicit DeliveryScope(State& state) : state_(state) { ++state_.delivering; }
        ~DeliveryScope() {
            if (--state_.delivering > 0) {
                return;
            }
            if (state_.self) {
                auto last = std::move(state_.self);
                return;
            }
            state_.CompactWhenIdle();
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

      private:
        State& state_;
    };

    std::shared_ptr<State> state_;
};

}  // namespace engine
