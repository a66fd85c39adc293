#pragma once

#include "engine/loop/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "gameplay/SkaterBase.h"

class Player;

namespace engine {
class Collider;
}

// The second skater of a track level. It skates beside the player and does every obstacle's
// move by itself; at a partner point it glides ahead of the player, turned towards it, and
// asks for a couple spin; at the landing it glides to its place beside the player.
class Partner : public SkaterBase {
  public:
    static void Describe(engine::TypeDescription<Partner>& type);

    // 0 (a spin) while the player is asked for a couple move, -1 otherwise.
    int AskingMove() const { return askingMove; }
    // The body collider, on the partner's own object.
    engine::Collider* PartnerCollider() const { return partnerCollider.Get(); }
    // The move-request collider, on a child without a Partner.
    engine::Collider* PartnerMoveCollider() const { return partnerMoveCollider.Get(); }
    void SetAskingMove(int move) { askingMove = move; }

    void Init() override;
    void Begin() override;
    void PerformMove(int index, bool partner) override;
    void FallMiss() override;
    void Unpause() override;

    void Finish();
    void MoveTowardsPlayerMiddle();
    int AskForRandomMove();
    void MoveTowardsSide();
    void SnapToPlayerCouplePoint();
    void EndSequence(engine::Vector3 start, engine::Vector3 end);

  protected:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnOBTriggerReached(const GameEvents::OBTriggerReached& evnt) override;

  private:
    // The player the partner follows; found again if the player was respawned.
    ::Player* FindPlayer();
    void EndCoupleGrading();
    engine::Routine LerpPosAndRot(engine::Transform* endPos, engine::Quaternion endRot,
                                  float period, float finalSpeed);
    engine::Routine PartnerEndSequence(engine::Vector3 start, engine::Vector3 end);

    engine::Handle<engine::Collider> partnerMoveCollider;
    engine::Handle<engine::Collider> partnerCollider;
    engine::Handle<::Player> player;
    float tempAccelRate = 0.0f;
    // A glide holds the acceleration saved in tempAccelRate until the side glide's timer
    // gives it back.
    bool accelHeld = false;
    bool moveCouplesRoutine = false;
    bool onboarding = false;
    int askingMove = -1;
};
