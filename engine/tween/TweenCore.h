#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

class Object;

// The shared state and timing of one tween, advanced by the world's TweenManager and driven
// through Tween handles.
class TweenCore {
  public:
    TweenCore(std::unique_ptr<TweenDriver> driver, float duration);

    TweenDriver& Driver() { return *driver_; }

    void SetLoops(int loops, LoopType type);
    void SetDelay(float seconds) { delay_ = seconds; }
    void SetEase(Ease ease) { ease_ = ease; }
    void SetUsesUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    bool UsesUnscaledTime() const { return unscaledTime_; }
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetTarget(const Object* target);
    bool HasTarget(const Object* target) const;
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }

    // Moves the tween on by the given seconds of its clock.
    void Advance(double seconds);
    void Pause() { playing_ = false; }
    void Play();
    void Restart();
    // Jumps to the end and completes; no effect on endless tweens.
    void Complete();
    void Kill() { killed_ = true; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    float Duration() const { return duration_; }
    float Elapsed() const;
    int CompletedLoops() const { return completedLoops_; }

  private:
    // Kills the tween when its target is gone; true if so.
    bool KillIfTargetDestroyed();
    void Start();
    void ApplyAt(int loop, double position);
    void Finish();

    std::unique_ptr<TweenDriver> driver_;
    float duration_;
    float delay_ = 0.0f;
    Ease ease_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaledTime_ = false;
    bool autoKill_ = true;
    const Object* target_ = nullptr;
    std::shared_ptr<bool> targetAlive_;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;

    double delayElapsed_ = 0.0;
    // Seconds into the current cycle.
    double position_ = 0.0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
};

}  // namespace engine
