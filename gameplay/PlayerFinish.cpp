// The player's finish: the run-out, the final jump onto an end point, the taps that spin the
// skater in the air and the landing that satisfies the level.
#include <algorithm>

#include "core/ActivityManager.h"
#include "core/Core.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Partner.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerModelRef.h"
#include "gameplay/Stage.h"
#include "gameplay/TrackActivity.h"
#include "library/RigidbodyExt.h"
#include "services/Vibrations.h"

namespace {

// Each tap in the air spins the model this much faster for this long.
constexpr float kEndSpinSpeed = 2.0f;
constexpr float kEndSpinSeconds = 0.5f;
// The rink run-out: off the loop to the finish line, a short skate ahead, then the jump.
constexpr float kRunOutSeconds = 1.75f;
constexpr float kRunOutJumpDelay = 0.5f;
constexpr float kRinkJumpHeightMultiplier = 0.05f;

}  // namespace

void Player::ReachFinishLine(float jumpDelay) {
    stageComplete = true;
    SetAnimTrigger(SkateBackwards);
    GameEvents::Publish(GameEvents::FinishLineReached{});
    GameSystem::Core::TimerEvent(jumpDelay)
        .Subscribe([this](std::int64_t) { FinishSequence(); })
        .AddTo(this);
    if (PlayerModelRef* model = playerModelRef.Get()) {
        if (engine::GameObject* trail = model->EndTrailVFX()) {
            trail->SetActive(true);
        }
    }
}

void Player::FinishSequence() {
    GameEvents::Publish(GameEvents::OnFinalJump{});
    SetAnimTrigger(Jump);
    SetCanMove(false);
    atEndSpin = true;
    if (endPoints.empty() || !rb) {
        return;
    }
    // The gradings keep the points below the end-point count; a clamp keeps the index safe.
    const int target = std::clamp(multPoints, 0, static_cast<int>(endPoints.size()) - 1);
    engine::Transform* endPoint = endPoints[static_cast<std::size_t>(target)].Get();
    if (!endPoint) {
        return;
    }
    const float flightTime = jumpHeight + jumpHeightMultiplier * static_cast<float>(target);
    VarnLibrary::RigidbodyExt::ImpulseToLandOn(rb.Get(), endPoint->Position(), flightTime);
}

void Player::Update() {
    if (atEndSpin && !endPointReached) {
        TapToSpin();
    }
}

void Player::TapToSpin() {
    endSpinTimer += engine::Time::DeltaTime();
    if (engine::Input::GetMouseButtonDown(0)) {
        GameEvents::Publish(GameEvents::AddToWallet{1});
        SetAnimSpeed(kEndSpinSpeed);
        endSpinTimer = 0.0f;
        Vibrations::LightVibration();
    }
    if (endSpinTimer >= kEndSpinSeconds) {
        SetAnimSpeed(1.0f);
    }
}

void Player::OnEndPoint() {
    if (endPointReached) {
        return;
    }
    endPointReached = true;
    SetAnimSpeed(1.0f);
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetIsKinematic(true);
    }
    SetAnimTrigger(FinalLanding);
    // On a track the level's coins are paid once more; a rink's track activity holds none.
    const TrackActivity* track = trackActivity.Get();
    GameEvents::Publish(GameEvents::AddToWallet{track ? track->LevelGemsCollected() : 0});
    if (engine::GameObject* effects = endSequenceVFXs.Get()) {
        effects->SetActive(true);
    }
    GameEvents::Publish(GameEvents::ActivitySatisfied{ActivityManager::CurrentActivity()});
    GameSystem::Core::CompleteOb();
    if (::Partner* couple = partner.Get(); couple && partnerEndPointStart && partnerEndPointEnd) {
        couple->EndSequence(partnerEndPointStart->Position(), partnerEndPointEnd->Position());
    }
}

void Player::TweenToFinishLine() {
    if (PathTween().IsActive()) {
        PathTween().Kill();
    }
    stageComplete = true;
    const engine::Transform* finish = currentStage ? currentStage->FinishLine() : nullptr;
    if (!finish) {
        return;
    }
    engine::Transform* transform = GetTransform();
    const engine::Quaternion finishRotation = finish->Rotation();
    const engine::Vector3 finishPosition = finish->Position();
    engine::Tweens::Rotate(transform, finishRotation, kRunOutSeconds);
    engine::Tweens::Move(transform, {finishPosition.x, transform->Position().y, finishPosition.z},
                         kRunOutSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this, finishRotation] {
            ReachFinishLine(kRunOutJumpDelay);
            GetTransform()->SetRotation(finishRotation);
            StartRoutine(RunOutRoutine());
            jumpHeightMultiplier = kRinkJumpHeightMultiplier;
        });
}

// Skates straight ahead at top speed until the final jump takes over.
engine::Routine Player::RunOutRoutine() {
    float elapsed = 0.0f;
    while (elapsed < kRunOutJumpDelay) {
        co_await engine::NextFrame{};
        if (atEndSpin) {
            co_return;
        }
        const float dt = engine::Time::DeltaTime();
        engine::Transform* transform = GetTransform();
        transform->Translate(transform->Forward() * (maxSpeed * dt), engine::Space::World);
        elapsed += dt;
    }
}
