#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

// Distinct pointers in the order they were added, with removal in constant time: a removed
// entry leaves a hole that the next read closes. Whole scenes are switched off at once, so an
// erase that shifts the list for every entry would cost the square of its length.
template <class T>
class OrderedSet {
  public:
    void Add(T* item) {
        if (slots_.try_emplace(item, items_.size()).second) {
            items_.push_back(item);
        }
    }

    void Remove(T* item) {
        const auto slot = slots_.find(item);
        if (slot == slots_.end()) {
            return;
        }
        items_[slot->second] = nullptr;
        slots_.erase(slot);
        // Closed early only when holes outnumber entries, so a list nobody reads stays small.
        if (++holes_ > kHolesBeforeClosing && holes_ > slots_.size()) {
            Close();
        }
    }

    const std::vector<T*>& Items() const {
        if (holes_ > 0) {
            Close();
        }
        return items_;
    }

  private:
    static constexpr std::size_t kHolesBeforeClosing = 64;

    void Close() const {
        std::size_t kept = 0;
        for (T* item : items_) {
            if (item) {
                slots_[item] = kept;
                items_[kept++] = item;
            }
        }
        items_.resize(kept);
        holes_ = 0;
    }

    mutable std::vector<T*> items_;
    mutable std::unordered_map<T*, std::size_t> slots_;
    mutable std::size_t holes_ = 0;
};

}  // namespace engine
