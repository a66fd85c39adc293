/*
 * Puts two ways of moving behind one set of moves, falls and pauses. Init expects the mode to be
 * set already; it gathers the scene objects and trick lists and, in Tween mode, builds a paused
 * path, which Begin plays. In Translate mode Begin sets canMove instead, and FixedUpdate turns
 * canMove, fallen and speed into motion, so falls and pauses act by changing those fields. A move
 * is a routine that publishes its start, waits, publishes its end and clears its state through
 * ResetMove.
 */
#include "gameplay/SkaterBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Core.h"
#include "core/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "gameplay/MoveButtons.h"
#include "gameplay/Player.h"
#include "gameplay/Stage.h"
#include "library/Collections.h"

using GameSystem::PrefsManager;

namespace {

// A rink loop takes this long per control point.
constexpr float kPathSecondsPerPoint = 5.0f;
// Samples per path segment when measuring it for constant speed.
constexpr int kPathResolution = 20;
// The skater faces the point this fraction of the path ahead.
constexpr float kPathLookAhead = 0.01f;

}  // namespace

void SkaterBase::Describe(engine::TypeDescription<SkaterBase>& type) {
    type.Field("anim", &SkaterBase::anim)
        .Field("fallDuration", &SkaterBase::fallDuration)
        .Field("maxSpeed", &SkaterBase::maxSpeed)
        .Field("accelRate", &SkaterBase::accelRate);
}

void SkaterBase::Init() {
    SubscribeToGameEvents();
    rb = GetComponent<engine::Rigidbody>();
    currentStage = engine::FindObjectOfType<Stage>();
    // Only the player looks for the HUD. For a partner, or a scene without one, gameViewController
    // stays empty and the button calls do nothing.
    if (dynamic_cast<Player*>(this)) {
        moveButtons = engine::FindObjectOfType<MoveButtons>();
        gameViewController = dynamic_cast<engine::Component*>(moveButtons);
    }
    if (currentStage) {
        endPoints = currentStage->EndPoints();
    }
    // Six end points give 5. The cast comes before the subtraction, so an empty list gives -1
    // instead of wrapping round.
    maxEndBoost = static_cast<int>(endPoints.size()) - 1;
    for (AnimType type : {AnimType::Spin, AnimType::Jump, AnimType::Down}) {
        AnimCount[type] = PrefsManager::GetAvailableAnims(type);
    }
    // Comes after the stage lookup, because the path takes its control points from currentStage.
    if (skateMovementMode == MovementMode::Tween) {
        BuildPathTween();
    }
}

void SkaterBase::SubscribeToGameEvents() {
    GameEvents::Receive<GameEvents::ButtonPressed>()
        .Subscribe([this](const auto& evnt) { OnButtonPressed(evnt); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::OBTriggerReached>()
        .Subscribe([this](const auto& evnt) { OnOBTriggerReached(evnt); })
        .AddTo(this);
}

void SkaterBase::BuildPathTween() {
    std::vector<engine::Vector3> points;
    if (currentStage) {
        for (const auto& point : currentStage->TweenPositions()) {
            if (point) {
                points.push_back(point->Position());
            }
        }
    }
    engine::Transform* transform = GetTransform();
    // The duration counts the points actually used, not the empty entries skipped above: 8 points
    // make a loop of 40 seconds.
    pathTween = engine::Tweens::Path(transform, points,
                                     static_cast<float>(points.size()) * kPathSecondsPerPoint,
                                     engine::PathType::CatmullRom, true, kPathResolution);
    pathTween.SetLookAt(kPathLookAhead, transform->Forward(), transform->Up())
        .SetEase(engine::Ease::Linear)
        .SetAutoKill(false)
        .SetLoops(-1, engine::LoopType::Restart)
        .Pause();
}

void SkaterBase::Begin() {
    if (skateMovementMode == MovementMode::Tween) {
        pathTween.Play();
    } else {
        canMove = true;
    }
    SetAnimTrigger(StartSkate);
}

void SkaterBase::OnButtonPressed(const GameEvents::ButtonPressed&) {
    if (paused) {
        Unpause();
    }
}

void SkaterBase::OnOBTriggerReached(const GameEvents::OBTriggerReached&) {
    Pause();
}

void SkaterBase::PerformMove(int index, bool partner) {
    // Stops a move still in progress, so two routines never share moveIndex and the animator. The
    // interrupted move publishes no MoveEnded; the new one publishes its own start.
    ResetMove();
    if (partner) {
        SetAnimTrigger(Couple);
    }
    moveRoutine = StartRoutine(PerformMoveRoutine(index));
}

engine::Routine SkaterBase::PerformMoveRoutine(int index) {
    GameEvents::Publish(GameEvents::MoveStarted{this, index});
    moveIndex = index;
    // Adding 1 turns the move index into its AnimType, so jump, index 1, looks up type 2. A type
    // without an entry gets an empty list from the map and takes the error branch.
    const std::vector<std::string>& tricks = AnimCount[static_cast<AnimType>(index + 1)];
    if (tricks.empty()) {
        // The catalogue unlocks a trick of every move type at start; a move without one still
        // counts, it just has no animation to play.
        engine::Log::Error(fmt::format("{}: no playable trick for move {}", Name(), index), Name());
    } else {
        SetAnimTrigger(VarnLibrary::Collections::RandomItem(tricks));
    }
    if (engine::Animator* animator = anim.Get()) {
        animator->SetInteger(MoveIndex, index);
    }
    movePerformed = true;
    co_await engine::WaitSeconds{kMoveDuration};
    // Published before ResetMove, because ResetMove stops moveRoutine, which is this very routine.
    GameEvents::Publish(GameEvents::MoveEnded{this, index});
    ResetMove();
}

void SkaterBase::FallMiss() {
    SetAnimTrigger(Fall);
    FallTime();
}

void SkaterBase::ResetMove() {
    if (moveRoutine) {
        StopRoutine(moveRoutine);
    }
    moveIndex = -1;
    if (engine::Animator* animator = anim.Get()) {
        animator->SetInteger(MoveIndex, -1);
        animator->SetInteger(Variation, -1);
    }
    movePerformed = false;
}

void SkaterBase::Pause() {
    canMove = false;
    SetAnimSpeed(0.0f);
    speed = 0.0f;
    paused = true;
}

void SkaterBase::Unpause() {
    canMove = true;
    SetAnimSpeed(1.0f);
    paused = false;
    // Resumes at full speed rather than building it up, which at the default rate of 7.5 would
    // take about 2.7 seconds to reach 20.
    speed = maxSpeed;
}

void SkaterBase::FallTime() {
    // A fall cuts the current move short. The handle is cleared first, so ResetMove skips its own
    // stop and just resets the move state and the animator.
    if (moveRoutine) {
        StopRoutine(moveRoutine);
        moveRoutine.Reset();
        ResetMove();
    }
    SetPlayerButtonsInteractable(false);
    fallen = true;
    GameSystem::Core::TimerEvent(fallDuration)
        .Subscribe([this](std::int64_t) {
            SetAnimTrigger(StartSkate);
            fallen = false;
            SetPlayerButtonsInteractable(true);
        })
        .AddTo(this);
}

void SkaterBase::FixedUpdate() {
    if (!canMove) {
        speed = 0.0f;
        return;
    }
    const float dt = engine::Time::FixedDeltaTime();
    // A fallen skater brakes at the rate it otherwise gains speed. With the defaults, a fall of
    // 1.25 s at speed 20 takes off about 9.4, leaving roughly 10.6; the clamp keeps a slow skater
    // from sliding backwards.
    speed = std::clamp(speed + (fallen ? -accelRate : accelRate) * dt, 0.0f, maxSpeed);
    if (speed > 0.0f) {
        // Taken in the skater's own frame, so a half-turned skater still moves along the
        // course, backwards.
        engine::Transform* transform = GetTransform();
        transform->Translate(transform->Forward() * (speed * dt), engine::Space::Self);
    }
}

void SkaterBase::SetPlayerButtonsInteractable(bool interactable) {
    // Tests the handle and not the raw moveButtons pointer, which would not turn null when the HUD
    // is destroyed.
    if (gameViewController) {
        moveButtons->SetInteractableButtons(interactable);
    }
}

void SkaterBase::SetAnimTrigger(std::string_view name) {
    if (engine::Animator* animator = anim.Get()) {
        animator->SetTrigger(name);
    }
}

void SkaterBase::SetAnimSpeed(float value) {
    if (engine::Animator* animator = anim.Get()) {
        animator->SetSpeed(value);
    }
}
