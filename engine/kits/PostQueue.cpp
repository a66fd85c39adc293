/*
 * Guards a list with a mutex; TakeAll swaps it out under the lock, so the work can run unlocked
 * and post more.
 */
#include "engine/kits/PostQueue.h"

#include <utility>

namespace engine {

void PostQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

std::vector<std::function<void()>> PostQueue::TakeAll() {
    std::lock_guard lock(mutex_);
    return std::exchange(pending_, {});
}

}  // namespace engine
