#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

// A dense index per type within a family (the world's services, a broker's messages), assigned
// on first use, so a table keyed by type is an array and a lookup one access. Indexes are the
// same for every world, so they are the process's only shared values, and they never change.
template <class Family>
class DenseTypeIndex {
  public:
    template <class T>
    static std::size_t Of() {
        static const std::size_t index = next_.fetch_add(1, std::memory_order_relaxed);
        return index;
    }

  private:
    static inline std::atomic<std::size_t> next_{0};
};

}  // namespace engine
