#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeDescription;
}

// Bobs its object up and down around the height it starts at, on the game clock. Each floater
// draws its own phase, so a row of them does not move in step.
class Floater : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<Floater>& type);

    // The rest height, taken on the first frame.
    float RestHeight() const { return tempVal; }
    float TimeOffset() const { return timeOffset; }

  protected:
    void Start() override;
    void Update() override;

  private:
    float amplitude = 0.0f;
    float speed = 0.0f;
    float minOffset = 0.0f;
    float maxOffset = 0.0f;
    float tempVal = 0.0f;
    engine::Vector3 tempPos;
    bool isActive = false;
    float timeOffset = 0.0f;
};
