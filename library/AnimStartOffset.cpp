/*
 * Runs a coroutine that waits a random number of seconds, then enables the object's animator or
 * logs a warning when there is none.
 */
#include "library/AnimStartOffset.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

namespace VarnLibrary {

void AnimStartOffset::Describe(engine::TypeDescription<AnimStartOffset>& type) {
    type.Field("minSec", &AnimStartOffset::minSec).Field("maxSec", &AnimStartOffset::maxSec);
}

engine::Routine AnimStartOffset::StartAnimator() {
    co_await engine::WaitSeconds{engine::Random::Range(minSec, maxSec)};
    // Looked up after the wait, so an animator added in the meantime is still found.
    if (engine::Animator* animator = GetComponent<engine::Animator>()) {
        animator->SetEnabled(true);
    } else {
        engine::Log::Warning("AnimStartOffset on '" + Name() + "' has no Animator to start",
                             Name());
    }
}

}  // namespace VarnLibrary
