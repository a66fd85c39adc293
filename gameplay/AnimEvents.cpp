/*
 * Forwards matching animation events to the player behind a handle and drops them when it yields
 * none.
 */
#include "gameplay/AnimEvents.h"

#include "engine/assets/TypeDescription.h"
#include "gameplay/Player.h"

void AnimEvents::Describe(engine::TypeDescription<AnimEvents>& type) {
    type.Field("player", &AnimEvents::player);
}

void AnimEvents::ExecuteAnimEvent(int ind) {
    // The :: is needed because the member function Player() hides the class name here.
    if (::Player* target = player.Get()) {
        target->ExecuteAnimEvent(ind);
    }
}

void AnimEvents::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == kExecuteAnimEvent) {
        ExecuteAnimEvent(event.intParameter);
    }
}
