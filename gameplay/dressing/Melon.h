#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Rigidbody;
template <class T>
class TypeDescription;
}  // namespace engine

// A melon on an obstacle that bursts when the player crashes through it: its pieces (rigid
// bodies kept kinematic until then) turn dynamic and are blown apart from the melon's centre,
// with a splash.
class Melon : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<Melon>& type);

    void Explosion();

  protected:
    void Start() override;

  private:
    float force = 0.0f;
    float radius = 0.0f;
    engine::Handle<engine::GameObject> splashVFX;
    std::vector<engine::Handle<engine::Rigidbody>> rbList;
};
