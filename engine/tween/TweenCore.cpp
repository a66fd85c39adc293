#include "engine/tween/TweenCore.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenSettings.h"

namespace engine {
namespace {

// Frame times such as 0.02f round down in float, so their sum falls just short of a whole
// duration; this much short still counts as the end of a cycle.
constexpr double kEndTolerance = 1e-6;

}  // namespace

TweenCore::TweenCore(std::unique_ptr<TweenDriver> driver, float duration)
    : driver_(std::move(driver)),
      duration_(std::max(duration, 0.0f)),
      ease_(TweenSettings::DefaultEase()) {}

void TweenCore::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void TweenCore::SetTarget(const Object* target) {
    target_ = target;
    targetAlive_ = target ? target->AliveFlag() : nullptr;
}

bool TweenCore::HasTarget(const Object* target) const {
    return target && target_ == target && targetAlive_ && *targetAlive_;
}

bool TweenCore::KillIfTargetDestroyed() {
    if (targetAlive_ && !*targetAlive_) {
        killed_ = true;
    }
    return killed_;
}

void TweenCore::Advance(double seconds) {
    if (KillIfTargetDestroyed() || !playing_ || complete_) {
        return;
    }
    if (delayElapsed_ < delay_) {
        delayElapsed_ += seconds;
        if (delayElapsed_ < delay_) {
            return;
        }
        seconds = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
    }
    Start();
    // A zero-length tween has nothing to play over and would loop forever.
    if (duration_ <= 0.0f) {
        Finish();
        return;
    }
    position_ += seconds;
    while (position_ >= duration_ - kEndTolerance) {
        if (loops_ >= 0 && completedLoops_ + 1 >= loops_) {
            Finish();
            return;
        }
        position_ = std::max(0.0, position_ - duration_);
        ++completedLoops_;
    }
    ApplyAt(completedLoops_, position_);
    if (onUpdate_) {
        onUpdate_();
    }
}

void TweenCore::Start() {
    if (!started_) {
        started_ = true;
        driver_->Capture();
    }
}

void TweenCore::ApplyAt(int loop, double position) {
    float t = duration_ > 0.0f ? static_cast<float>(position / duration_) : 1.0f;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        t = 1.0f - t;
    }
    driver_->Apply(Easing::Evaluate(ease_, t), loopType_ == LoopType::Incremental ? loop : 0);
}

void TweenCore::Finish() {
    // Only a zero-length tween finishes with endless loops; it ends after its first.
    completedLoops_ = std::max(loops_, 1);
    position_ = duration_;
    complete_ = true;
    playing_ = false;
    ApplyAt(completedLoops_ - 1, duration_);
    if (onUpdate_) {
        onUpdate_();
    }
    if (onComplete_) {
        auto callback = onComplete_;
        callback();
    }
    // The callback may have restarted the tween.
    if (autoKill_ && complete_) {
        killed_ = true;
    }
}

void TweenCore::Play() {
    if (!complete_) {
        playing_ = true;
    }
}

void TweenCore::Restart() {
    if (KillIfTargetDestroyed()) {
        return;
    }
    delayElapsed_ = 0.0;
    position_ = 0.0;
    completedLoops_ = 0;
    complete_ = false;
    playing_ = true;
    if (started_) {
        ApplyAt(0, 0.0);
    }
}

void TweenCore::Complete() {
    if (KillIfTargetDestroyed() || complete_ || loops_ < 0) {
        return;
    }
    Start();
    Finish();
}

float TweenCore::Elapsed() const {
    return static_cast<float>(completedLoops_ * static_cast<double>(duration_) +
                              (complete_ ? 0.0 : position_));
}

}  // namespace engine
