#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {
template <class T>
class TypeDescription;
}

// The root of a stage template: the anchors the skaters, the camera and the end of the level
// need. Everything is authored; the game only reads it and slides the two holders.
class Stage : public engine::Component {
  public:
    using TransformList = std::vector<engine::Handle<engine::Transform>>;

    static void Describe(engine::TypeDescription<Stage>& type);

    // The landing points of the final jump: the player lands on the entry whose index is its
    // multiplier points, so the count minus 1 is the highest reachable multiplier.
    const TransformList& EndPoints() const { return endPoints; }
    engine::Transform* PlayerSpawn() const { return playerSpawn.Get(); }
    engine::Transform* FinishLine() const { return finishLine.Get(); }
    // The control points of the looping path a rink skater rides.
    const TransformList& TweenPositions() const { return tweenPositions; }
    bool HasOnboarding() const { return hasOnboarding; }
    engine::Transform* EndHolder() const { return endHolder.Get(); }
    engine::Transform* EndHolderEndPos() const { return endHolderEndPos.Get(); }
    engine::Transform* ObstacleHolder() const { return obstacleHolder.Get(); }
    engine::Transform* ObstaclesEndPos() const { return obstaclesEndPos.Get(); }

    // Slide the end scenery into place and the obstacles away, as a rink level ends.
    void TweenEndHolder(float duration);
    void TweenObstacles(float duration);

    // Why the stage cannot be played, one message per missing anchor, naming its field; empty
    // when it can. ridesPath: the skaters ride the tween positions and the holders slide.
    std::vector<std::string> Faults(bool ridesPath) const;

  private:
    bool hasOnboarding = false;
    engine::Handle<engine::Transform> endHolder;
    engine::Handle<engine::Transform> endHolderEndPos;
    engine::Handle<engine::Transform> obstacleHolder;
    engine::Handle<engine::Transform> obstaclesEndPos;
    TransformList endPoints;
    TransformList tweenPositions;
    engine::Handle<engine::Transform> playerSpawn;
    engine::Handle<engine::Transform> finishLine;
};
