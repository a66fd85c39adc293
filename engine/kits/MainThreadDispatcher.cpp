#include "engine/kits/MainThreadDispatcher.h"

#include "engine/loop/World.h"

namespace engine {

MainThreadDispatcher::MainThreadDispatcher(World& world) {
    frameHook_ = world.AddFrameHook(FramePhase::Kits, [this] { RunPosted(); });
}

void MainThreadDispatcher::RunPosted() {
    for (auto& work : queue_->TakeAll()) {
        work();
    }
}

}  // namespace engine
