/*
 * Binds the model's animator and end trail by name, for Player to use.
 */
#include "gameplay/PlayerModelRef.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeDescription.h"

void PlayerModelRef::Describe(engine::TypeDescription<PlayerModelRef>& type) {
    type.Field("anim", &PlayerModelRef::anim).Field("endTrailVFX", &PlayerModelRef::endTrailVFX);
}
