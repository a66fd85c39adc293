#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeDescription;
}

// An authoring aid on the parent of a stage's obstacles: spaces its children evenly down the
// course, leaving those marked ObstacleLayoutBypass where they are.
class ObstacleLayout : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<ObstacleLayout>& type);

    void ArrangeObstacles();

  private:
    engine::Vector3 obstacleStart{0.0f, 0.0f, 250.0f};
    engine::Vector3 obstacleOffset{0.0f, 0.0f, 30.0f};
    engine::Vector3 currentPos;
};
