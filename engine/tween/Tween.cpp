#include "engine/tween/Tween.h"

#include "engine/tween/TweenCore.h"

namespace engine {

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        core_->SetLoops(loops, type);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) {
        core_->SetDelay(seconds);
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) {
        core_->SetEase(ease);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) {
        core_->SetUnscaledTime(unscaledTime);
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) {
        core_->SetAutoKill(autoKill);
    }
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (core_) {
        core_->SetTarget(target);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) {
        core_->SetOnComplete(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) {
        core_->SetOnUpdate(std::move(callback));
    }
    return *this;
}

Tween& Tween::Pause() {
    if (core_) {
        core_->Pause();
    }
    return *this;
}

Tween& Tween::Play() {
    if (core_) {
        core_->Play();
    }
    return *this;
}

Tween& Tween::Restart() {
    if (core_) {
        core_->Restart();
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_ || !core_->IsActive()) {
        return;
    }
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
