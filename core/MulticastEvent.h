#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// A multicast callback list. The list is immutable once published: an edit builds a new list
// and swaps it in, so handlers can be added or removed from any thread, or from inside a
// handler, while a raise runs over its own snapshot. The swap is guarded by a mutex held only
// for the pointer exchange (std::atomic<std::shared_ptr> in this standard library is a hidden
// spin lock that thread checkers cannot see through).
template <class... Args>
class MulticastEvent {
  public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = std::uint64_t;

    MulticastEvent() = default;
    MulticastEvent(const MulticastEvent&) = delete;
    MulticastEvent& operator=(const MulticastEvent&) = delete;

    // Returns the id that removes the handler again.
    HandlerId Add(Handler handler) {
        const HandlerId id = nextId_.fetch_add(1, std::memory_order_relaxed);
        Update([&](List& list) { list.push_back({id, std::move(handler)}); });
        return id;
    }

    void Remove(HandlerId id) {
        Update([id](List& list) {
            std::erase_if(list, [id](const Entry& entry) { return entry.id == id; });
        });
    }

    // Cheap enough to ask before every raise: no lock is taken.
    bool HasHandlers() const { return count_.load(std::memory_order_acquire) != 0; }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> list = Snapshot();
        if (!list) {
            return;
        }
        for (const Entry& entry : *list) {
            entry.handler(args...);
        }
    }

  private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return handlers_;
    }

    template <class Edit>
    void Update(Edit edit) {
        // The old list is released after the lock: a handler's destructor may edit again.
        std::shared_ptr<const List> previous;
        std::lock_guard lock(mutex_);
        auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        edit(*next);
        count_.store(next->size(), std::memory_order_release);
        previous = std::exchange(handlers_, std::move(next));
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_;
    std::atomic<std::size_t> count_{0};
    std::atomic<HandlerId> nextId_{1};
};
