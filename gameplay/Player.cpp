/*
 * Grades the skater's reactions and keeps the multiplier points those grades move. A start trigger
 * sets requiredMove and starts the counter routine, a press stops that routine so reactionTime
 * keeps its value, and the obstacle's body or the partner then compares moveIndex with
 * requiredMove to pick a grade or a fall. Several methods share these fields, so each step leaves
 * them ready for the next: grading ends by putting requiredMove back to -1 and clearing
 * partnerCollide. Init has to run before Begin, because Begin reads the gameplay config without a
 * null check.
 */
#include "gameplay/Player.h"

#include <algorithm>

#include "core/ActivityManager.h"
#include "core/ConfigLibrary.h"
#include "core/GameplayConfig.h"
#include "core/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/Obstacle.h"
#include "gameplay/Partner.h"
#include "gameplay/PlayerModelRef.h"
#include "gameplay/TrackActivity.h"
#include "progression/UpgradeConfig.h"
#include "services/Vibrations.h"

using GameSystem::PrefsManager;

namespace {

// Chance that a perfect reaction away from the partner slows the game down.
constexpr float kSlowDownChance = 0.49f;
constexpr float kSlowTimeScale = 0.5f;
// Seconds of each half of the slow-down: slowing, then recovering.
constexpr float kSlowDownPhase = 0.5f;

}  // namespace

// Binds the scene references and the jump tuning by name. Reaction state, counters and
// animationEvents are not described: they start from their initialisers in the header and change
// in code.
void Player::Describe(engine::TypeDescription<Player>& type) {
    type.Inherit<SkaterBase>()
        .Field("partnerPoint", &Player::partnerPoint)
        .Field("partnerEndPointStart", &Player::partnerEndPointStart)
        .Field("partnerEndPointEnd", &Player::partnerEndPointEnd)
        .Field("partnerCoupleMovePoint", &Player::partnerCoupleMovePoint)
        .Field("partnerCoupleSequenceBeginPoint", &Player::partnerCoupleSequenceBeginPoint)
        .Field("cameraPositions", &Player::cameraPositions)
        .Field("jumpHeight", &Player::jumpHeight)
        .Field("jumpHeightMultiplier", &Player::jumpHeightMultiplier)
        .Field("cameraFlashVFX", &Player::cameraFlashVFX)
        .Field("auraVFX", &Player::auraVFX)
        .Field("endSequenceVFXs", &Player::endSequenceVFXs);
}

void Player::Awake() {
    playerModelRef = GetComponentInChildren<PlayerModelRef>(true);
    if (playerModelRef) {
        anim = playerModelRef->Anim();
    }
    upgradeConfig = ConfigLibrary::GetConfigByType<UpgradeConfig>();
}

void Player::Init() {
    SkaterBase::Init();
    trackActivity = ActivityManager::GetActivityOfType<TrackActivity>(true);
    gameplayConfig = ConfigLibrary::GetConfigByType<GameplayConfig>();
    // Begin, FallMiss and GradeInTime dereference the config unchecked, so a default-built one
    // stands in when the library has none.
    if (!gameplayConfig) {
        engine::Log::Error("Player: no GameplayConfig in the ConfigLibrary; using its defaults",
                           Name());
        gameplayConfig = std::make_shared<GameplayConfig>();
    }
}

void Player::Begin() {
    SkaterBase::Begin();
    // Level 1 before any purchase, so every window is already widened once.
    const float widening =
        (upgradeConfig ? upgradeConfig->Accuracy() : 0.0f) *
        static_cast<float>(PrefsManager::GetUpgradeLevel(UpgradeConfig::UpgradeType::Accuracy));
    // The same widening goes on all three windows, so the gaps between them do not change. For
    // example, an accuracy step of 0.02 at level 3 adds 0.06 to each; with no upgrade config the
    // step is 0.
    perfectReaction = widening + gameplayConfig->PerfectReaction();
    averageReaction = widening + gameplayConfig->AverageReaction();
    goodReaction = widening + gameplayConfig->GoodReaction();
}

void Player::SetPartner(::Partner* value) {
    partner = value;
}

void Player::SetMultPoints(int value) {
    // Callers may pass a sum outside the range: 9 + 3 is stored as 10, and 1 - 4 as 0.
    multPoints = std::clamp(value, 0, kMaxMultPoints);
}

void Player::OnButtonPressed(const GameEvents::ButtonPressed& evnt) {
    if (paused) {
        Unpause();
    }
    // The reaction time stays where the press froze it.
    StopReactionCounter();
    PerformMove(evnt.index, false);
}

// One coin goes out per call, so the couple spin started by GradeInTime pays again on top of the
// coin from the press.
void Player::PerformMove(int index, bool partnerMove) {
    SkaterBase::PerformMove(index, partnerMove);
    GameEvents::Publish(GameEvents::AddToWallet{1});
}

void Player::OnOBTriggerReached(const GameEvents::OBTriggerReached&) {
    // Pausing comes before ResetMove, which looks at paused to decide whether the buttons are
    // given back.
    Pause();
    ResetMove();
    if (engine::Animator* animator = anim.Get()) {
        animator->Play("Skate Run");
    }
    reactionTime = 0.0f;
    StopReactionCounter();
}

void Player::ResetMove() {
    SkaterBase::ResetMove();
    // Settles a move that began before its prompt: one point is taken, so 4 becomes 3, and the
    // average reaction is shown without its points. A fallen skater does not stumble as well.
    if (stumbleAtEndOfMove && !Fallen()) {
        if (multPoints > 0) {
            SetMultPoints(multPoints - 1);
        }
        SetAnimTrigger(Stumble);
        stumbleAtEndOfMove = false;
        GameEvents::Publish(GameEvents::ShowReaction{kAverage});
    }
    // The press turned the buttons off; they come back when the move ends.
    if (!paused) {
        SetPlayerButtonsInteractable(true);
    }
    moveRoutine.Reset();
}

void Player::Pause() {
    SkaterBase::Pause();
    if (PathTween()) {
        PathTween().Pause();
    }
}

void Player::Unpause() {
    SkaterBase::Unpause();
    if (PathTween()) {
        // On a path the tween moves the skater. These calls follow the base Unpause so that the
        // skater's own movement is off, whatever that call set, before the tween resumes.
        SetCanMove(false);
        SetSpeed(0.0f);
        PathTween().Play();
    }
}

void Player::FallMiss() {
    SkaterBase::FallMiss();
    Vibrations::HeavyVibration();
    GameEvents::Publish(GameEvents::ShowReaction{kFall});
    // Counts against the move that was asked for, not the one performed, so this must run before
    // OnObstacleReached resets requiredMove.
    IncreaseFailCount(requiredMove);
    AddMultPoints(gameplayConfig->FallMultiplierPoints());
    PublishMultPointsBar();
}

void Player::OnTriggerEnter(engine::Collider* other) {
    if (other->CompareTag("Finish")) {
        // ReachFinishLine schedules the final jump, so it must not run twice. TweenToFinishLine
        // also sets stageComplete at its start, which makes this trigger do nothing during a rink
        // run-out; the tween's completion calls ReachFinishLine instead.
        if (!stageComplete) {
            ReachFinishLine(1.5f);
        }
    } else if (other->CompareTag("ObstacleStart")) {
        OnObstacleStart(other);
    } else if (other->CompareTag("Obstacle")) {
        OnObstacleBody(other);
    } else if (other->CompareTag("Partner")) {
        OnPartner(other);
    } else if (other->CompareTag("EndPoint")) {
        OnEndPoint();
    }
}

void Player::OnObstacleStart(engine::Collider* other) {
    partnerCollide = false;
    Obstacle* obstacle = other->GetComponentInParent<Obstacle>();
    if (!obstacle) {
        engine::Log::Error("Player: start trigger '" + other->Name() + "' has no Obstacle", Name());
        return;
    }
    requiredMove = obstacle->ObstacleIndex();
    RestartReactionCounter();
    // The move was started before the prompt: it ends in a stumble instead of a grade.
    if (movePerformed && moveIndex == requiredMove) {
        // If move 1 is under way when a prompt for 1 arrives, this is set. If move 2 is under way
        // it is not, and still having 2 as moveIndex at the body means a fall.
        stumbleAtEndOfMove = true;
    }
}

void Player::OnObstacleBody(engine::Collider* other) {
    Obstacle* obstacle = other->GetComponentInParent<Obstacle>();
    if (!obstacle) {
        engine::Log::Error("Player: obstacle body '" + other->Name() + "' has no Obstacle", Name());
        return;
    }
    obstacle->Break();
    obstacle->ExplodeMelons();
    partnerCollide = false;
    // Freezes reactionTime for the grading below when no press has stopped the counter.
    StopReactionCounter();
    GameEvents::Publish(GameEvents::ObstacleReached{obstacle});
    OnObstacleReached();
}

void Player::OnPartner(engine::Collider* other) {
    // Two kinds of collider share the tag. One with a Partner component is where the spin is
    // graded; any other makes the request, setting requiredMove to 0 and starting the counter that
    // this grading later reads.
    partnerCollide = other->GetComponent<::Partner>() != nullptr;
    if (partnerCollide) {
        GameEvents::Publish(GameEvents::PartnerReached{});
        OnObstacleReached();
        return;
    }
    // The partner's move-request collider: it asks for a spin.
    RestartReactionCounter();
    if (::Partner* asking = partner.Get()) {
        asking->SetAskingMove(0);
    }
    requiredMove = 0;
}

// Grading has four outcomes: no move is a fall, an early move waits for ResetMove, the right move
// is graded by time, and a wrong move is a fall. When the partner was hit, a fall takes the
// partner down too.
void Player::OnObstacleReached() {
    const auto fallWithPartner = [this] {
        FallMiss();
        if (::Partner* couple = partner.Get(); couple && partnerCollide) {
            couple->FallMiss();
        }
    };
    if (!movePerformed) {
        fallWithPartner();
    } else if (stumbleAtEndOfMove) {
        // Graded when the move ends (ResetMove).
    } else if (moveIndex == requiredMove) {
        GradeInTime();
    } else {
        fallWithPartner();
    }
    // GradeInTime adds points only below maxEndBoost, but one award can still overshoot. With a
    // maximum of 5, 4 points plus 2 give 6, cut back to 5 here.
    if (multPoints > maxEndBoost) {
        SetMultPoints(maxEndBoost);
    }
    PublishMultPointsBar();
    // Cleared last, since FallMiss reads requiredMove and both the fall and the grading read
    // partnerCollide.
    requiredMove = -1;
    partnerCollide = false;
}

void Player::GradeInTime() {
    // Windows are tested from tightest to widest, which relies on perfect <= good <= average. With
    // windows of 0.3, 0.5 and 0.8, a time of 0.4 is good, 0.6 is average and 0.9 matches no
    // branch.
    if (reactionTime <= perfectReaction) {
        GameEvents::Publish(GameEvents::ShowReaction{kPerfect});
        Vibrations::HeavyVibration();
        if (multPoints < maxEndBoost) {
            AddMultPoints(gameplayConfig->PerfectReactionMultiplierPoints());
        }
        if (engine::ParticleSystem* flash = cameraFlashVFX.Get()) {
            flash->Play();
        }
        if (engine::ParticleSystem* aura = auraVFX.Get()) {
            aura->Play();
            if (auto* auraAnimator = aura->GetComponent<engine::Animator>()) {
                auraAnimator->Play("AuraScale");
            }
        }
        if (!partnerCollide && engine::Random::Value() <= kSlowDownChance) {
            StartRoutine(SlowDownTime());
        }
        IncreasePerfectCount(moveIndex);
    } else if (reactionTime <= goodReaction) {
        GameEvents::Publish(GameEvents::ShowReaction{kGood});
        Vibrations::LightVibration();
        if (multPoints < maxEndBoost) {
            AddMultPoints(gameplayConfig->GoodReactionMultiplierPoints());
        }
    } else if (reactionTime <= averageReaction) {
        GameEvents::Publish(GameEvents::ShowReaction{kAverage});
        Vibrations::FailureVibration();
        if (multPoints < maxEndBoost) {
            AddMultPoints(gameplayConfig->AverageReactionMultiplierPoints());
        }
    }
    // Right but too late: neither a grade nor a fall.
    if (::Partner* couple = partner.Get();
        couple && partnerCollide && reactionTime <= averageReaction) {
        couple->SnapToPlayerCouplePoint();
        couple->PerformMove(0, true);
        PerformMove(0, true);
    }
}

void Player::AddMultPoints(int points) {
    SetMultPoints(multPoints + points);
}

void Player::PublishMultPointsBar() const {
    GameEvents::Publish(GameEvents::UpdateMultPointsBar{maxEndBoost, multPoints});
}

void Player::RestartReactionCounter() {
    // Two counters running at once would both add to reactionTime and make it advance at double
    // speed.
    StopReactionCounter();
    reactionTimeCounter = StartRoutine(ReactionTimeCounter());
}

void Player::StopReactionCounter() {
    if (reactionTimeCounter) {
        StopRoutine(reactionTimeCounter);
        // Clearing the handle makes a repeated stop do nothing, so callers need not know whether a
        // counter is running.
        reactionTimeCounter.Reset();
    }
}

// Counts from the prompt, beginning in the frame of the prompt itself, and stops just past the
// average window: a later press can no longer be graded.
engine::Routine Player::ReactionTimeCounter() {
    reactionTime = 0.0f;
    // With a window of 0.6 and frames of 0.25 the time goes 0.25, 0.5, 0.75 and stops there, above
    // the window, so the value left behind matches no grade.
    while (reactionTime <= averageReaction) {
        reactionTime += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
}

// Eases the time scale down to half and back to exactly 1, each over half a second of game
// time. A second slow-down runs alongside the first.
engine::Routine Player::SlowDownTime() {
    for (const float target : {kSlowTimeScale, 1.0f}) {
        float elapsed = 0.0f;
        do {
            elapsed += engine::Time::DeltaTime();
            // Each step blends from the current scale, not from the scale at the start. The factor
            // 2 is the inverse of kSlowDownPhase, so the two must change together. From 1 towards
            // 0.5 with frames of 0.25, the first step gives 0.75 and the second 0.5; the loop ends
            // only once elapsed is past the phase, where the factor is capped at 1 and the scale
            // equals the target.
            engine::Time::SetTimeScale(engine::Mathf::Lerp(engine::Time::TimeScale(), target,
                                                           std::min(1.0f, 2.0f * elapsed)));
            co_await engine::NextFrame{};
        } while (elapsed <= kSlowDownPhase);
    }
}

void Player::ExecuteAnimEvent(int ind) {
    // An unbound slot is skipped as well as an index out of range, because calling an empty
    // std::function throws.
    if (ind >= 0 && ind < static_cast<int>(animationEvents.size()) &&
        animationEvents[static_cast<std::size_t>(ind)]) {
        animationEvents[static_cast<std::size_t>(ind)]();
    }
}

void Player::IncreasePerfectCount(int index) {
    switch (index) {
        case 0:
            ++spinPerfect;
            break;
        case 1:
            ++jumpPerfect;
            break;
        case 2:
            ++crouchPerfect;
            break;
        default:
            break;
    }
}

// Index 0 is the spin, 1 the jump and 2 the crouch, as in IncreasePerfectCount. A fall between
// prompts passes -1 and is counted nowhere.
void Player::IncreaseFailCount(int index) {
    switch (index) {
        case 0:
            ++spinFails;
            break;
        case 1:
            ++jumpFails;
            break;
        case 2:
            ++crouchFails;
            break;
        default:
            break;
    }
}
