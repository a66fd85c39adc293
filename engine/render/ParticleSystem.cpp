/*
 * Tracks a particle effect as two clocks: time_ runs while the system plays, and particleLifeLeft_
 * runs down after it stops. Play, Stop and Clear apply their change through ForSystems to this
 * system alone or to its children as well. Update advances whichever clock is active and calls
 * Stop at the end of a cycle that doesn't loop.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

template <class Action>
void ParticleSystem::ForSystems(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        action(*system);
    }
    if (!GetGameObject()->ActiveInHierarchy()) {
        // An inactive object lists no components of its own in the query above.
        action(*this);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        if (!system.playing_) {
            system.playing_ = true;
            system.time_ = 0.0f;
        }
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        // The newest particle may have just been emitted, so a full lifetime remains. The check
        // keeps a second Stop from refilling the countdown.
        if (system.playing_) {
            system.playing_ = false;
            system.particleLifeLeft_ = system.startLifetime_;
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.particleLifeLeft_ = 0.0f; });
}

void ParticleSystem::OnEnable() {
    GetGameObject()->GetWorld().Service<RenderRegistry>().Add(this);
    // Play leaves a system that is already playing at its current time_, since OnDisable doesn't
    // stop it.
    if (playOnAwake_) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    GetGameObject()->GetWorld().Service<RenderRegistry>().Remove(this);
}

void ParticleSystem::Update() {
    // Qualified: the member Time() hides the clock inside this class.
    const float deltaTime = engine::Time::DeltaTime();
    if (!playing_) {
        particleLifeLeft_ = std::max(particleLifeLeft_ - deltaTime, 0.0f);
        return;
    }
    time_ += deltaTime;
    if (time_ < duration_) {
        return;
    }
    // Carries the overshoot into the next cycle: with a duration of 5, a time of 5.25 becomes
    // 0.25. A zero duration stops instead, as fmod by zero gives NaN.
    if (loop_ && duration_ > 0.0f) {
        time_ = std::fmod(time_, duration_);
    } else {
        time_ = duration_;
        Stop(false);
    }
}

}  // namespace engine
