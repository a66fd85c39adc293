#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;
class TweenCore;

// A shared handle to a running tween, made by the Tweens factories. Setters chain:
//   Tweens::Move(transform, end, 1).SetEase(Ease::Linear).OnComplete(done);
// A killed tween, or one that completed and auto-killed, reads inactive and ignores further
// calls. An empty handle refers to no tween and reads inactive too.
class Tween {
  public:
    Tween() = default;

    // loops < 0 plays without end. Set before the tween starts.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Unscaled tweens run on real time and keep running while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    // Auto-kill (the default) kills the tween when it completes; without it a completed tween
    // stays active and can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // The object the tween belongs to: destroying it kills the tween, Tweens::Kill(target)
    // finds it. Transform tweens target their transform.
    Tween& SetTarget(const Object* target);
    Tween& OnComplete(std::function<void()> callback);
    // Called after every frame's new value.
    Tween& OnUpdate(std::function<void()> callback);

    Tween& Pause();
    Tween& Play();
    // Rewinds to the start (delay included) and plays.
    Tween& Restart();
    // complete: jump to the end and call OnComplete first.
    void Kill(bool complete = false);
    // Jumps to the end and calls OnComplete; no effect on endless loops.
    void Complete();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, finished loops included, the delay not.
    float Elapsed() const;
    // Seconds of one loop.
    float Duration() const;
    int CompletedLoops() const;

    // Whether the handle refers to a tween at all, active or not.
    explicit operator bool() const { return core_ != nullptr; }

  protected:
    friend class Tweens;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Applies change to the tween, if the handle has one; returns the handle for chaining.
    template <class Change>
    Tween& ForCore(Change change) {
        if (core_) {
            change(*core_);
        }
        return *this;
    }

    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
