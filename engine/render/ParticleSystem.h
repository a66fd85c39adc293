#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A particle effect as playback state: it emits while playing, for its duration or in a loop,
// and its particles live on for their lifetime after emission stops. Playback runs on game time.
// Like the familiar engine it plays by itself when enabled unless PlayOnAwake is switched off.
class ParticleSystem final : public Component {
  public:
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    // How long a particle lives after it is emitted.
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds; }

    // Playing systems carry on; stopped ones start again from the beginning. With children,
    // the systems on active child objects do the same.
    void Play(bool withChildren = true);
    // Stops emitting; the particles already out live on.
    void Stop(bool withChildren = true);
    // Removes the particles that are out, without stopping emission.
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return playing_; }
    // Whether particles are out (or being emitted).
    bool HasParticles() const { return playing_ || particleLifeLeft_ > 0.0f; }
    // Seconds into the current cycle.
    float Time() const { return time_; }
    // Once stopped: how much longer the particles already out live (0 once they are gone).
    float ParticleLifeLeft() const { return playing_ ? 0.0f : particleLifeLeft_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    template <class Action>
    void ForSystems(bool withChildren, Action action);

    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5.0f;
    bool playing_ = false;
    float time_ = 0.0f;
    float particleLifeLeft_ = 0.0f;
};

}  // namespace engine
