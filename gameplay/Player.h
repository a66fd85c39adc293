#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/scene/Handle.h"
#include "gameplay/SkaterBase.h"

class GameplayConfig;
class Obstacle;
class Partner;
class PlayerModelRef;
class TrackActivity;
class UpgradeConfig;

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace engine

// The player's skater. Presses become moves; the time from an obstacle's prompt to the press is
// graded perfect, good or average (or the skater falls) when the skater reaches the obstacle,
// paying coins and multiplier points; partner points ask for a couple spin. At the finish it
// jumps onto the end point its multiplier points choose, spins in the air on every tap and
// satisfies the level when it lands.
class Player : public SkaterBase {
  public:
    using TransformList = std::vector<engine::Handle<engine::Transform>>;

    // The reaction index of ShowReaction.
    enum Reaction { kPerfect = 0, kGood = 1, kAverage = 2, kFall = 3 };
    // Multiplier points never go above this, whatever the stage.
    static constexpr int kMaxMultPoints = 10;

    static void Describe(engine::TypeDescription<Player>& type);

    engine::Transform* PartnerPoint() const { return partnerPoint.Get(); }
    engine::Transform* PartnerCoupleMovePoint() const { return partnerCoupleMovePoint.Get(); }
    engine::Transform* PartnerCoupleSequenceBeginPoint() const {
        return partnerCoupleSequenceBeginPoint.Get();
    }
    engine::Transform* PartnerEndPointStart() const { return partnerEndPointStart.Get(); }
    engine::Transform* PartnerEndPointEnd() const { return partnerEndPointEnd.Get(); }
    // Camera anchors; entry 0 is the default.
    const TransformList& CameraPositions() const { return cameraPositions; }
    ::Partner* Partner() const { return partner.Get(); }
    void SetPartner(::Partner* value);

    int MultPoints() const { return multPoints; }
    // Kept within [0, 10].
    void SetMultPoints(int value);
    // The move the current prompt asks for; -1 between prompts.
    int RequiredMove() const { return requiredMove; }
    float ReactionTime() const { return reactionTime; }
    bool StageComplete() const { return stageComplete; }
    bool EndPointReached() const { return endPointReached; }
    int SpinPerfect() const { return spinPerfect; }
    int JumpPerfect() const { return jumpPerfect; }
    int CrouchPerfect() const { return crouchPerfect; }
    int SpinFails() const { return spinFails; }
    int JumpFails() const { return jumpFails; }
    int CrouchFails() const { return crouchFails; }

    // Callbacks the model's animation events invoke by index (AnimEvents); bound in code.
    std::vector<std::function<void()>>& AnimationEvents() { return animationEvents; }

    void Init() override;
    void Begin() override;
    void PerformMove(int index, bool partner) override;
    void FallMiss() override;
    void ResetMove() override;
    void Pause() override;
    void Unpause() override;

    void ReachFinishLine(float jumpDelay);
    void ExecuteAnimEvent(int ind);
    // The rink run-out: off the loop path to the finish line, then the final jump.
    void TweenToFinishLine();

  protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnButtonPressed(const GameEvents::ButtonPressed& evnt) override;
    void OnOBTriggerReached(const GameEvents::OBTriggerReached& evnt) override;

  private:
    void OnObstacleStart(engine::Collider* other);
    void OnObstacleBody(engine::Collider* other);
    void OnPartner(engine::Collider* other);
    void OnEndPoint();
    // The grading, at an obstacle's body or at the partner.
    void OnObstacleReached();
    void GradeInTime();
    void AddMultPoints(int points);
    void PublishMultPointsBar() const;
    void RestartReactionCounter();
    void StopReactionCounter();
    engine::Routine ReactionTimeCounter();
    engine::Routine SlowDownTime();
    engine::Routine RunOutRoutine();
    void FinishSequence();
    void TapToSpin();
    void IncreasePerfectCount(int index);
    void IncreaseFailCount(int index);

    engine::Handle<engine::Transform> partnerPoint;
    engine::Handle<engine::Transform> partnerEndPointStart;
    engine::Handle<engine::Transform> partnerEndPointEnd;
    engine::Handle<engine::Transform> partnerCoupleMovePoint;
    engine::Handle<engine::Transform> partnerCoupleSequenceBeginPoint;
    TransformList cameraPositions;
    float jumpHeight = 3.0f;
    float jumpHeightMultiplier = 0.3f;
    std::vector<std::function<void()>> animationEvents;
    engine::Handle<engine::ParticleSystem> cameraFlashVFX;
    engine::Handle<engine::ParticleSystem> auraVFX;
    engine::Handle<engine::GameObject> endSequenceVFXs;

    engine::RoutineHandle reactionTimeCounter;
    float reactionTime = 0.0f;
    int requiredMove = -1;
    bool partnerCollide = false;
    engine::Handle<TrackActivity> trackActivity;
    std::shared_ptr<GameplayConfig> gameplayConfig;
    bool stumbleAtEndOfMove = false;
    bool stageComplete = false;
    bool atEndSpin = false;
    float endSpinTimer = 0.0f;
    bool endPointReached = false;
    int multPoints = 0;
    engine::Handle<PlayerModelRef> playerModelRef;
    std::shared_ptr<UpgradeConfig> upgradeConfig;
    float perfectReaction = 0.0f;
    float averageReaction = 0.0f;
    float goodReaction = 0.0f;
    int jumpFails = 0;
    int spinFails = 0;
    int crouchFails = 0;
    int jumpPerfect = 0;
    int spinPerfect = 0;
    int crouchPerfect = 0;
    engine::Handle<::Partner> partner;
};
