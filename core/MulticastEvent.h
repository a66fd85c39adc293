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
        return id;
    }

    void Remove(HandlerId id) {
        Update([id](List& list) {
            std::erase_if(list, [id](const Entry& entry) { return entry.id == id; });
        });
    }

    bool HasHandlers() const {
        const auto list = handlers_.load();
        return list && !list->empty();
    }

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
    std::atomic<HandlerId> nextId_{1};
};
