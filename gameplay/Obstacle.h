#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class Melon;
class Player;

namespace engine {
class Collider;
class Transform;
template <class T>
class TypeDescription;
}  // namespace engine

// An obstacle that asks for one move: it shows that move's model in the player's lane and,
// usually, in the partner's lane. Entering its start trigger starts the player's reaction
// timer and makes the partner do the move; the player's camera may swing to another anchor a
// second later. The bodies (tagged "Obstacle") lie below this component.
class Obstacle : public engine::Component {
  public:
    // Moves an obstacle can ask for: 0 spin, 1 jump, 2 crouch.
    static constexpr int kMoveCount = 3;

    static void Describe(engine::TypeDescription<Obstacle>& type);

    int ObstacleIndex() const { return obstacleIndex; }
    bool ShowPartnerObstacle() const { return showPartnerObstacle; }
    engine::Transform* PlayerObstacles() const { return playerObstacles.Get(); }
    engine::Transform* PartnerObstacles() const { return partnerObstacles.Get(); }
    engine::Collider* PlayerObstacleStart() const { return playerObstacleStart.Get(); }
    engine::Collider* PartnerObstacleStart() const { return partnerObstacleStart.Get(); }
    // The player's camera anchor to swing to after the prompt; negative for none.
    int PostCameraTarget() const { return postCameraTarget; }

    void ShowObstacle(int index);
    void HidePlayerObstacles();
    void HidePartnerObstacles();
    // The obstacle breaks as the player crashes through: its shown model goes and its break
    // effect plays, if it has one.
    void Break();
    // Bursts the melons dressing the obstacle, as the player crashes through it.
    void ExplodeMelons();

  protected:
    void Start() override;

  private:
    void HideObstacles(engine::Collider* obstacleStart, engine::Transform* obstacleGroup);
    // Keeps obstacleIndex to a move and to a model of the player's lane; an authoring fault is
    // reported, naming the obstacle.
    void ClampObstacleIndex();
    // Swings the camera to the anchor postCameraTarget of the skater that came in, if any.
    void SwitchCamera(const Player* player);

    bool showPartnerObstacle = true;
    int obstacleIndex = 0;
    engine::Handle<engine::Transform> playerObstacles;
    engine::Handle<engine::Transform> partnerObstacles;
    engine::Handle<engine::Collider> playerObstacleStart;
    engine::Handle<engine::Collider> partnerObstacleStart;
    int postCameraTarget = -1;
    std::vector<engine::Handle<Melon>> melons;
};
