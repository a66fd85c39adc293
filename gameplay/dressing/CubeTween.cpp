/*
 * Polls the space key every frame and starts a short position punch on the frame the key goes
 * down.
 */
#include "gameplay/dressing/CubeTween.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kDistance = 2.0f;
constexpr float kSeconds = 0.2f;
constexpr int kVibrato = 1;
constexpr float kElasticity = 0.1f;

}  // namespace

void CubeTween::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        engine::Transform* transform = GetTransform();
        // The punch vector follows the object's facing at the moment of the press.
        engine::Tweens::PunchPosition(transform, transform->Forward() * kDistance, kSeconds,
                                      kVibrato, kElasticity);
    }
}
