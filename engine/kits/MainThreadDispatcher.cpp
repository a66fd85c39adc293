#include "engine/kits/MainThreadDispatcher.h"

#include "engine/kits/ExceptionText.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {

MainThreadDispatcher::MainThreadDispatcher(World& world) {
    frameHook_ = world.AddFrameHook(FramePhase::Kits, [this] { RunPosted(); });
}

void MainThreadDispatcher::RunPosted() {
    // Each piece of work is someone else's callback: one that throws must not drop the rest.
    for (auto& work : queue_->TakeAll()) {
        try {
            work();
        } catch (...) {
            Log::Error("Main thread: posted work failed: " +
                       ExceptionText(std::current_exception()));
        }
    }
}

}  // namespace engine
