/*
 * Turns the animator's current state into an alpha and a scale, once per frame. LookOf maps a
 * motion name and progress to a look without touching the object, and LateUpdate applies the
 * result. Without an animator or a current state the default look restores full alpha and the
 * authored scale.
 */
#include "screens/common/UIMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Out-back easing: past 1 and back, so a word pops rather than slides in.
float Overshoot(float t) {
    // Gives 0 at t = 0, about 1.09 at t = 0.5 and 1 at t = 1, so "pop" scales from 0.5 through
    // about 1.04 to 1.
    constexpr float kBack = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}

}  // namespace

UIMotion::Look UIMotion::LookOf(std::string_view motion, float progress) {
    // Holds the final look once progress passes 1.
    const float t = std::clamp(progress, 0.0f, 1.0f);
    if (motion == "pop") {
        return {1.0f, 0.5f + 0.5f * Overshoot(t)};
    }
    if (motion == "fade_in") {
        return {t, 1.0f};
    }
    if (motion == "fade_out" || motion == "flash") {
        return {1.0f - t, 1.0f};
    }
    if (motion == "hidden") {
        return {0.0f, 1.0f};
    }
    return {};
}

void UIMotion::Awake() {
    // Each frame scales from this stored value; scaling the current one would compound from frame
    // to frame.
    authoredScale = GetTransform()->LocalScale();
}

void UIMotion::LateUpdate() {
    const auto* animator = GetComponent<engine::Animator>();
    const engine::AnimatorState* state = animator ? animator->CurrentState() : nullptr;
    const Look look = state ? LookOf(state->motion, animator->NormalizedTime()) : Look{};
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(look.alpha);
    }
    GetTransform()->SetLocalScale(authoredScale * look.scale);
}
