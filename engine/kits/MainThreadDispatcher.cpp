#include "engine/kits/MainThreadDispatcher.h"

#include "engine/loop/World.h"

namespace engine {

MainThreadDispatcher::MainThreadDispatcher(World& world) {
    world.AddFrameHook(FramePhase::AfterUpdate, [this] { RunPosted(); });
}

void MainThreadDispatcher::RunPosted() {
    for (auto& work : queue_->TakeAll()) {
        work();
    }
}

}  // namespace engine
