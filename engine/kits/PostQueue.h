#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed over from any thread, taken in posting order by the thread that owns the queue.
class PostQueue {
  public:
    void Post(std::function<void()> work);
    std::vector<std::function<void()>> TakeAll();

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
