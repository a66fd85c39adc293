#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A multicast callback list. The list is immutable once published and replaced with
// compare-and-swap, so handlers can be added or removed from any thread, or from inside a
// handler, while a raise runs over its own snapshot.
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
        Update([&](List& list) { list.push_back({id, handler}); });
        count_.fetch_add(1, std::memory_order_release);
        return id;
    }

    void Remove(HandlerId id) {
        bool removed = false;
        Update([id, &removed](List& list) {
            removed = std::erase_if(list, [id](const Entry& entry) { return entry.id == id; }) > 0;
        });
        if (removed) {
            count_.fetch_sub(1, std::memory_order_release);
        }
    }

    // Cheap enough to ask before every raise: no list is loaded.
    bool HasHandlers() const { return count_.load(std::memory_order_acquire) != 0; }

    void Raise(Args... args) const {
        const auto list = handlers_.load();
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

    template <class Edit>
    void Update(Edit edit) {
        auto current = handlers_.load();
        std::shared_ptr<const List> next;
        do {
            auto copy = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            edit(*copy);
            next = std::move(copy);
        } while (!handlers_.compare_exchange_weak(current, next));
    }

    std::atomic<std::shared_ptr<const List>> handlers_;
    // Handlers added minus handlers removed: exact once concurrent edits have returned.
    std::atomic<std::size_t> count_{0};
    std::atomic<HandlerId> nextId_{1};
};
