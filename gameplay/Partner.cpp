#include "gameplay/Partner.h"

#include <algorithm>

#include "core/Core.h"
#include "engine/assets/TypeDescription.h"
#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "gameplay/Obstacle.h"
#include "gameplay/Player.h"

namespace {

// After an onboarding prompt the partner resumes, and asks, at this share of its top speed.
constexpr float kSlowShare = 0.75f;
constexpr float kAskGlideSeconds = 0.4f;
constexpr float kAskAnimSpeed = 2.0f;
constexpr float kReturnGlideSeconds = 1.0f;
constexpr float kReturnAnimSpeed = 2.5f;
// From the return's start until the body collider takes part again.
constexpr float kReturnSettleSeconds = 1.6f;
// How long a couple spin holds the partner before it returns to the side.
constexpr float kCoupleMoveSeconds = 1.75f;
constexpr float kEndGlideSeconds = 0.75f;
// A glide starts from this fixed turn, whatever the partner's rotation.
constexpr float kGlideStartYaw = -3.0f;

}  // namespace

void Partner::Describe(engine::TypeDescription<Partner>& type) {
    type.Inherit<SkaterBase>()
        .Field("partnerMoveCollider", &Partner::partnerMoveCollider)
        .Field("partnerCollider", &Partner::partnerCollider);
}

void Partner::Init() {
    SkaterBase::Init();
    if (engine::Collider* request = partnerMoveCollider.Get()) {
        request->SetEnabled(false);
    }
}

void Partner::Begin() {
    SkaterBase::Begin();
    player = engine::FindObjectOfType<::Player>();
}

::Player* Partner::FindPlayer() {
    if (!player) {
        player = engine::FindObjectOfType<::Player>();
    }
    return player.Get();
}

void Partner::OnOBTriggerReached(const GameEvents::OBTriggerReached&) {
    Pause();
    onboarding = true;
}

void Partner::Unpause() {
    SkaterBase::Unpause();
    if (onboarding) {
        SetSpeed(maxSpeed * kSlowShare);
    }
}

void Partner::PerformMove(int index, bool partner) {
    SkaterBase::PerformMove(index, partner);
    if (moveCouplesRoutine) {
        EndCoupleGrading();
        GameSystem::Core::TimerEvent(kCoupleMoveSeconds)
            .Subscribe([this](std::int64_t) { MoveTowardsSide(); })
            .AddTo(this);
    }
}

void Partner::FallMiss() {
    SkaterBase::FallMiss();
    if (moveCouplesRoutine) {
        EndCoupleGrading();
    }
    GameSystem::Core::TimerEvent(fallDuration)
        .Subscribe([this](std::int64_t) { MoveTowardsSide(); })
        .AddTo(this);
}

// The couple move was graded: the body leaves the player until the partner is back at the
// side. A fallen player would otherwise run through the asking partner and be graded again.
void Partner::EndCoupleGrading() {
    if (engine::Collider* body = partnerCollider.Get()) {
        body->SetEnabled(false);
    }
}

void Partner::OnTriggerEnter(engine::Collider* other) {
    if (other->CompareTag("ObstacleStart")) {
        if (const Obstacle* obstacle = other->GetComponentInParent<Obstacle>()) {
            PerformMove(obstacle->ObstacleIndex(), false);
        }
    } else if (other->CompareTag("Finish")) {
        Finish();
        SetSpeed(0.0f);
        SetCanMove(false);
    } else if (other->CompareTag("PartnerMove") && !moveCouplesRoutine) {
        MoveTowardsPlayerMiddle();
    }
}

void Partner::Finish() {
    SetAnimTrigger(SkateBackwards);
}

void Partner::MoveTowardsPlayerMiddle() {
    ::Player* skater = FindPlayer();
    if (!skater || !skater->PartnerCoupleSequenceBeginPoint()) {
        return;
    }
    moveCouplesRoutine = true;
    if (engine::Collider* request = partnerMoveCollider.Get()) {
        request->SetEnabled(true);
    }
    SetAnimSpeed(kAskAnimSpeed);
    StartRoutine(LerpPosAndRot(skater->PartnerCoupleSequenceBeginPoint(),
                               engine::Quaternion::Euler(0.0f, 180.0f, 0.0f), kAskGlideSeconds,
                               maxSpeed * kSlowShare));
}

int Partner::AskForRandomMove() {
    askingMove = 0;
    return askingMove;
}

void Partner::MoveTowardsSide() {
    askingMove = -1;
    if (engine::Collider* request = partnerMoveCollider.Get()) {
        request->SetEnabled(false);
    }
    SetAnimSpeed(kReturnAnimSpeed);
    if (::Player* skater = FindPlayer(); skater && skater->PartnerPoint()) {
        StartRoutine(LerpPosAndRot(skater->PartnerPoint(), engine::Quaternion::Identity(),
                                   kReturnGlideSeconds, maxSpeed));
    }
    GameSystem::Core::TimerEvent(kReturnSettleSeconds)
        .Subscribe([this](std::int64_t) {
            if (engine::Collider* body = partnerCollider.Get()) {
                body->SetEnabled(true);
            }
            moveCouplesRoutine = false;
            accelRate = tempAccelRate;
            accelHeld = false;
        })
        .AddTo(this);
}

void Partner::SnapToPlayerCouplePoint() {
    ::Player* skater = FindPlayer();
    if (!skater || !skater->PartnerCoupleMovePoint()) {
        return;
    }
    SetSpeed(skater->Speed());
    // A placement, not a skate: the partner's triggers on the way must not fire.
    GetTransform()->SetRotation(engine::Quaternion::Identity());
    const engine::Vector3 couplePoint = skater->PartnerCoupleMovePoint()->Position();
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetPosition(couplePoint);
    } else {
        GetTransform()->SetPosition(couplePoint);
    }
}

void Partner::EndSequence(engine::Vector3 start, engine::Vector3 end) {
    SetSpeed(0.0f);
    accelRate = 0.0f;
    SetCanMove(false);
    SetAnimTrigger(StartSkate);
    StartRoutine(PartnerEndSequence(start, end));
}

// Glides to a point that moves with the player, re-read every frame, turning to endRot.
engine::Routine Partner::LerpPosAndRot(engine::Transform* endPos, engine::Quaternion endRot,
                                       float period, float finalSpeed) {
    // The first glide of a sequence saves the acceleration; the return glide, which starts
    // while it is still held at 0, must not save that 0 over it.
    if (!accelHeld) {
        tempAccelRate = accelRate;
        accelHeld = true;
    }
    SetCanMove(false);
    SetSpeed(0.0f);
    accelRate = 0.0f;
    const engine::Handle<engine::Transform> target = endPos;
    const engine::Quaternion startRotation = engine::Quaternion::Euler(0.0f, kGlideStartYaw, 0.0f);
    engine::Transform* transform = GetTransform();
    const engine::Vector3 startPosition = transform->Position();
    float elapsed = 0.0f;
    float t = 0.0f;
    while (elapsed < period) {
        if (!target) {
            co_return;
        }
        transform->SetRotation(engine::Quaternion::Lerp(startRotation, endRot, t));
        transform->SetPosition(engine::Vector3::Lerp(startPosition, target->Position(), t));
        elapsed += engine::Time::DeltaTime();
        t = elapsed / period;
        co_await engine::NextFrame{};
    }
    if (!target) {
        co_return;
    }
    transform->SetRotation(endRot);
    transform->SetPosition(target->Position());
    SetCanMove(true);
    SetSpeed(finalSpeed);
    SetAnimSpeed(1.0f);
}

// Jumps to start and glides to end, then plays the finish.
engine::Routine Partner::PartnerEndSequence(engine::Vector3 start, engine::Vector3 end) {
    engine::Transform* transform = GetTransform();
    transform->SetRotation(engine::Quaternion::LookRotation((end - start).Normalized()));
    float time = 0.0f;
    while (time / kEndGlideSeconds <= 1.0f) {
        time += engine::Time::DeltaTime();
        transform->SetPosition(
            engine::Vector3::Lerp(start, end, std::min(1.0f, time / kEndGlideSeconds)));
        co_await engine::NextFrame{};
    }
    Finish();
    transform->SetRotation(engine::Quaternion::Identity());
}
