#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Animator;
class GameObject;
template <class T>
class TypeDescription;
}  // namespace engine

// Sits on a skin's model inside the player template: what of the model the player drives.
class PlayerModelRef : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<PlayerModelRef>& type);

    engine::Animator* Anim() const { return anim.Get(); }
    // Shown from the finish on.
    engine::GameObject* EndTrailVFX() const { return endTrailVFX.Get(); }

  private:
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::GameObject> endTrailVFX;
};
