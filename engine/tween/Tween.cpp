/*
 * Forwards calls on a tween handle to the TweenCore it shares with its copies, so a change made
 * through one copy shows in all. Setters and playback calls go through ForCore, which skips an
 * empty handle and returns the handle for chaining. Queries on an empty handle give false or 0.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

namespace engine {

Tween& Tween::SetLoops(int loops, LoopType type) {
    return ForCore([&](TweenCore& core) { core.SetLoops(loops, type); });
}

Tween& Tween::SetDelay(float seconds) {
    return ForCore([&](TweenCore& core) { core.SetDelay(seconds); });
}

Tween& Tween::SetEase(Ease ease) {
    return ForCore([&](TweenCore& core) { core.SetEase(ease); });
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    return ForCore([&](TweenCore& core) { core.SetUsesUnscaledTime(unscaledTime); });
}

Tween& Tween::SetAutoKill(bool autoKill) {
    return ForCore([&](TweenCore& core) { core.SetAutoKill(autoKill); });
}

Tween& Tween::SetTarget(const Object* target) {
    return ForCore([&](TweenCore& core) { core.SetTarget(target); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return ForCore([&](TweenCore& core) { core.SetOnComplete(std::move(callback)); });
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    return ForCore([&](TweenCore& core) { core.SetOnUpdate(std::move(callback)); });
}

Tween& Tween::Pause() {
    return ForCore([](TweenCore& core) { core.Pause(); });
}

Tween& Tween::Play() {
    return ForCore([](TweenCore& core) { core.Play(); });
}

// Start values already captured are kept, so the replay begins from them and not from the object's
// current state.
Tween& Tween::Restart() {
    return ForCore([](TweenCore& core) { core.Restart(); });
}

void Tween::Kill(bool complete) {
    if (!core_ || !core_->IsActive()) {
        return;
    }
    // Completing must come first, since a killed core ignores Complete. The Kill after it also
    // ends endless tweens, which Complete leaves running, and any that OnComplete restarted.
    if (complete) {
        core_->Complete();
    }
    core_->Kill();
}

void Tween::Complete() {
    if (core_ && core_->IsActive()) {
        core_->Complete();
    }
}

bool Tween::IsActive() const {
    return core_ && core_->IsActive();
}

bool Tween::IsPlaying() const {
    return core_ && core_->IsPlaying();
}

// Stays true after an auto-kill, when IsActive is already false.
bool Tween::IsComplete() const {
    return core_ && core_->IsComplete();
}

float Tween::Elapsed() const {
    return core_ ? core_->Elapsed() : 0.0f;
}

float Tween::Duration() const {
    return core_ ? core_->Duration() : 0.0f;
}

int Tween::CompletedLoops() const {
    return core_ ? core_->CompletedLoops() : 0;
}

}  // namespace engine
