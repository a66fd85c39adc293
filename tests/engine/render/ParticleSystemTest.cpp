/*
 * Steps a World in fixed frames to test when particle systems play, stop and run out of particles.
 * A system starts as soon as it is added, so the tests that need a silent one stop and clear it
 * first. Playback time follows scaled game time.
 */
#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kFrame = 0.02f;

void StepSeconds(World& world, float seconds) {
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) {
        world.Step(kFrame);
    }
}

ParticleSystem* Effect(float duration, bool loop) {
    auto* effect = GameObject::Create("flash")->AddComponent<ParticleSystem>();
    effect->SetDuration(duration);
    effect->SetLoop(loop);
    effect->SetStartLifetime(0.5f);
    return effect;
}

TEST(ParticleSystem, OneShotStopsAfterItsDurationAndItsParticlesFade) {
    World world;
    ParticleSystem* effect = Effect(1.0f, false);
    EXPECT_TRUE(effect->IsPlaying()) << "plays on awake";

    StepSeconds(world, 0.9f);
    EXPECT_TRUE(effect->IsPlaying());
    StepSeconds(world, 0.2f);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(effect->HasParticles()) << "the last particles are still out";
    // The three steps add up to 1.7 s. Particles live 0.5 s, so those sent out just before the end
    // at 1.0 s are gone by about 1.5 s.
    StepSeconds(world, 0.6f);
    EXPECT_FALSE(effect->HasParticles());

    effect->Play();
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FLOAT_EQ(effect->Time(), 0.0f) << "a stopped system starts over";
}

TEST(ParticleSystem, LoopingKeepsPlayingOnGameTime) {
    World world;
    ParticleSystem* effect = Effect(1.0f, true);
    StepSeconds(world, 2.5f);
    EXPECT_TRUE(effect->IsPlaying());
    // Time wraps at the duration: 2.5 s into a 1 s loop reads 0.5.
    EXPECT_NEAR(effect->Time(), 0.5f, 1e-3f);

    Time::SetTimeScale(0.0f);
    StepSeconds(world, 1.0f);
    EXPECT_NEAR(effect->Time(), 0.5f, 1e-3f) << "a stopped clock freezes playback";
}

TEST(ParticleSystem, StopClearAndChildren) {
    World world;
    ParticleSystem* parent = Effect(1.0f, true);
    // Play on awake has already taken effect when Effect returns, so switching it off isn't enough
    // here; Stop and Clear undo the start.
    parent->SetPlayOnAwake(false);
    parent->Stop();
    parent->Clear();
    GameObject* childObject = GameObject::Create("sparks");
    childObject->GetTransform()->SetParent(parent->GetTransform());
    auto* child = childObject->AddComponent<ParticleSystem>();
    child->Stop();
    child->Clear();

    parent->Play();
    EXPECT_TRUE(child->IsPlaying()) << "children play along";
    // Passing false limits the call to this system, which leaves the child playing.
    parent->Stop(false);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_TRUE(parent->HasParticles());
    parent->Clear(false);
    EXPECT_FALSE(parent->HasParticles());

    auto* quiet = GameObject::Create("quiet")->AddComponent<ParticleSystem>();
    quiet->SetPlayOnAwake(false);
    quiet->GetGameObject()->SetActive(false);
    quiet->Stop();
    quiet->GetGameObject()->SetActive(true);
    EXPECT_FALSE(quiet->IsPlaying()) << "switched off play on awake stays quiet when enabled";
}

}  // namespace
}  // namespace engine
