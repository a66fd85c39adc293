/*
 * Starts one endless scale tween on the first frame; with the default factor, a scale of 1 grows
 * to 1.25, jumps back to 1 and grows again.
 */
#include "gameplay/dressing/DoScaleBouncy.h"

#include "engine/assets/TypeDescription.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kCycleSeconds = 0.5f;

}  // namespace

void DoScaleBouncy::Describe(engine::TypeDescription<DoScaleBouncy>& type) {
    type.Field("factor", &DoScaleBouncy::factor);
}

void DoScaleBouncy::Start() {
    engine::Transform* transform = GetTransform();
    engine::Tweens::LocalScale(transform, transform->LocalScale() * factor, kCycleSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetLoops(-1, engine::LoopType::Restart);
}
