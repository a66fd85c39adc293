/*
 * Chooses and plays the animator state for an element's entrance or exit. The state names are
 * described as content fields, while the animator is handed over by a derived class through
 * SetAnimator.
 */
#include "ui/nav/UIAnimatedElement.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"

namespace UINavSystem {

void UIAnimatedElement::Describe(engine::TypeDescription<UIAnimatedElement>& type) {
    type.Field("navInAnim", &UIAnimatedElement::navInAnim)
        .Field("navOutAnim", &UIAnimatedElement::navOutAnim);
}

engine::Animator* UIAnimatedElement::Animator() const {
    return animator.Get();
}

void UIAnimatedElement::SetAnimator(engine::Animator* value) {
    animator = value;
}

void UIAnimatedElement::PlayNavAnimation(bool shown) {
    const std::string& state = shown ? navInAnim : navOutAnim;
    // With shown false and navOutAnim empty, for instance, Play is not called and the animator is
    // left as it was.
    if (engine::Animator* playing = animator.Get(); playing && !state.empty()) {
        playing->Play(state);
    }
}

}  // namespace UINavSystem
