#include "engine/rx/MessageBroker.h"

#include <atomic>

namespace engine::detail {

std::size_t NextMessageTypeIndex() {
    // Type indexes are the same for every world, so they are shared by the whole process.
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::detail
