#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// Turns its object at a constant speed, in degrees per second about each axis.
class Rotator : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<Rotator>& type);

    engine::Vector3 RotationSpeed() const { return rotationSpeed; }
    void SetRotationSpeed(engine::Vector3 speed) { rotationSpeed = speed; }
    engine::Space RotationSpace() const { return rotationSpace; }
    void SetRotationSpace(engine::Space space) { rotationSpace = space; }

  protected:
    void Update() override;

  private:
    engine::Vector3 rotationSpeed;
    engine::Space rotationSpace = engine::Space::World;
};

}  // namespace VarnLibrary
