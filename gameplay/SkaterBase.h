#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/AnimType.h"
#include "core/GameEvents.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/PathTween.h"

class MoveButtons;
class Stage;

namespace engine {
class Animator;
class Rigidbody;
class Transform;
template <class T>
class TypeDescription;
}  // namespace engine

// What the player's skater and the partner share: skating along the stage (forward every
// physics step, or riding the rink's looping path), the moves with their random trick
// variations, falls, and the pause of the onboarding prompts. A move index is 0 spin, 1 jump,
// 2 crouch (AnimType minus 1), -1 none.
class SkaterBase : public engine::Component {
  public:
    enum class MovementMode : std::int32_t { None = 0, Translate = 1, Tween = 2 };

    // The animator parameters every skater controller has.
    static constexpr std::string_view StartSkate = "StartSkate";
    static constexpr std::string_view Fall = "Fall";
    static constexpr std::string_view MoveIndex = "MoveIndex";
    static constexpr std::string_view SkateBackwards = "SkateFinished";
    static constexpr std::string_view Stumble = "Stumble";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view Couple = "Couple";
    static constexpr std::string_view FinalLanding = "FinalLanding";
    static constexpr std::string_view Variation = "MoveVariation";

    // How long a move counts as performed after it starts.
    static constexpr float kMoveDuration = 0.8f;

    static void Describe(engine::TypeDescription<SkaterBase>& type);

    engine::Animator* Anim() const { return anim.Get(); }
    float MAXSpeed() const { return maxSpeed; }
    void SetMAXSpeed(float speed) { maxSpeed = speed; }
    float AccelRate() const { return accelRate; }
    void SetAccelRate(float rate) { accelRate = rate; }
    // Set by the spawner before Init.
    MovementMode SkateMovementMode() const { return skateMovementMode; }
    void SetSkateMovementMode(MovementMode mode) { skateMovementMode = mode; }
    bool CanMove() const { return canMove; }
    bool Fallen() const { return fallen; }
    // Units per second, in Translate mode.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    // The looping path of Tween mode; empty otherwise.
    engine::PathTween& PathTween() { return pathTween; }
    bool MovePerformed() const { return movePerformed; }
    bool Paused() const { return paused; }

    virtual void Init();
    virtual void Begin();

  protected:
    virtual void OnButtonPressed(const GameEvents::ButtonPressed& evnt);
    virtual void OnOBTriggerReached(const GameEvents::OBTriggerReached& evnt);

  public:
    virtual void PerformMove(int index, bool partner);
    virtual void FallMiss();
    virtual void ResetMove();
    virtual void Pause();
    virtual void Unpause();

  protected:
    engine::Routine PerformMoveRoutine(int index);
    void FallTime();
    void FixedUpdate() override;

    void SetCanMove(bool value) { canMove = value; }
    // The HUD's move buttons, when this skater is the player and the scene has a HUD.
    void SetPlayerButtonsInteractable(bool interactable);
    // Triggers the animator's parameter; nothing without an animator.
    void SetAnimTrigger(std::string_view name);
    void SetAnimSpeed(float value);

    engine::Handle<engine::Animator> anim;
    float fallDuration = 1.25f;
    float maxSpeed = 20.0f;
    float accelRate = 7.5f;
    engine::Handle<engine::Rigidbody> rb;
    engine::Handle<Stage> currentStage;
    std::vector<engine::Handle<engine::Transform>> endPoints;
    int maxEndBoost = 0;
    int moveIndex = 0;
    bool movePerformed = false;
    bool paused = false;
    std::map<AnimType, std::vector<std::string>> AnimCount;
    engine::RoutineHandle moveRoutine;

  private:
    void SubscribeToGameEvents();
    void BuildPathTween();

    // The HUD is found at Init; held as its component so a destroyed HUD reads empty.
    engine::Handle<engine::Component> gameViewController;
    MoveButtons* moveButtons = nullptr;
    engine::PathTween pathTween;
    MovementMode skateMovementMode = MovementMode::None;
    bool canMove = false;
    bool fallen = false;
    float speed = 0.0f;
};
