#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// An area for spawning things at random places, given by its object's pose and world scale:
// a flat box of twice the scale along its own right and forward axes, or a flat disc with the
// largest scale component as radius, denser towards the centre.
class RandomPositionRange : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<RandomPositionRange>& type);

    // A random point of the area at the object's height (engine generator).
    engine::Vector3 GetPosition() const;

    bool useBox = false;

  private:
    float Radius() const;
};

}  // namespace VarnLibrary
