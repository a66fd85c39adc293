#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The listener list of an interface event (a button's click, a slider's value change).
// Listeners run in the order they were added; a listener added while the event runs waits for
// the next invocation, and one removed while it runs is not called any more.
template <class... Args>
class UIEvent {
  public:
    using ListenerId = std::uint64_t;

    ListenerId AddListener(std::function<void(Args...)> listener) {
        listeners_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(listener), true}));
        return nextId_++;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const auto& entry) {
            if (entry->id != id) {
                return false;
            }
            entry->active = false;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (const auto& entry : listeners_) {
            entry->active = false;
        }
        listeners_.clear();
    }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            if (entry->active) {
                entry->listener(args...);
            }
        }
    }

  private:
    struct Entry {
        ListenerId id;
        std::function<void(Args...)> listener;
        bool active;
    };
    std::vector<std::shared_ptr<Entry>> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
