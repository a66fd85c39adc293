#pragma once

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
template <class T>
class TypeDescription;
}  // namespace engine

// Follows a target point sideways and up and down, never along the course, and centres itself
// while the player performs a move; JumpMoveMade lifts it for a moment.
class SimpleFollow : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<SimpleFollow>& type);

    bool SpinMove() const { return spinMove; }
    float RiseValue() const { return riseValue; }

    // Rises by jumpOffset over half a second and sinks back over the next half.
    void JumpMoveMade();

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    engine::Routine Rise();

    engine::Handle<engine::Transform> targetPoint;
    float jumpOffset = 1.0f;
    float followSpeed = 5.0f;
    bool spinMove = false;
    float riseValue = 0.0f;
};
