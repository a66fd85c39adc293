#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Subscription.h"
#include "engine/kits/PostQueue.h"

namespace engine {

class World;

// Runs work posted from any thread on the world's thread, once per frame after the updates.
// Work posted while the posted work runs waits for the next frame. The kits also use it to
// complete their asynchronous calls a frame later, as the real kits call back.
class MainThreadDispatcher {
  public:
    explicit MainThreadDispatcher(World& world);

    // Thread-safe.
    void Post(std::function<void()> work) { queue_->Post(std::move(work)); }
    // The queue itself, for posters that may outlive the world.
    std::shared_ptr<PostQueue> Queue() const { return queue_; }

  private:
    void RunPosted();

    std::shared_ptr<PostQueue> queue_ = std::make_shared<PostQueue>();
    Subscription frameHook_;
};

}  // namespace engine
