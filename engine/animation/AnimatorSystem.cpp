/*
 * Runs from the world's frame hook, advances each active and enabled animator by the frame's delta
 * time, then drops the entries of destroyed ones.
 */
#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/loop/World.h"

namespace engine {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) {
    frameHook_ = world.AddFrameHook(FramePhase::Animators, [this] { Update(); });
}

void AnimatorSystem::Register(Animator* animator) {
    animators_.emplace_back(animator);
}

void AnimatorSystem::Update() {
    const float deltaTime = world_.GetClock().deltaTime;
    // Event handlers may add animators; those start next frame.
    const std::size_t count = animators_.size();
    // Indexing survives a reallocation when a handler registers an animator; iterators would not.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].Get();
        if (animator && animator->IsActiveAndEnabled()) {
            animator->Advance(deltaTime);
        }
    }
    std::erase_if(animators_, [](const Handle<Animator>& animator) { return !animator; });
}

}  // namespace engine
