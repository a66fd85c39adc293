#include "engine/tween/TweenManager.h"

#include "engine/loop/World.h"
#include "engine/tween/TweenCore.h"

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {
    frameHook_ = world.AddFrameHook(FramePhase::Tweens, [this] { Update(); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::Update() {
    const Clock& clock = world_.GetClock();
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A callback may add tweens and so move the list; hold this one.
        std::shared_ptr<TweenCore> tween = tweens_[i];
        tween->Advance(tween->UsesUnscaledTime() ? clock.unscaledDeltaTime : clock.deltaTime);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsActive(); });
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    int killed = 0;
    // Completing one tween may start others; only those present now are matched.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->IsActive() && tween->HasTarget(target)) {
            if (complete) {
                tween->Complete();
            }
            tween->Kill();
            ++killed;
        }
    }
    return killed;
}

}  // namespace engine
