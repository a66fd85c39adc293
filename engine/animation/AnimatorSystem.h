#pragma once

#include <vector>

#include "engine/base/Subscription.h"
#include "engine/scene/Handle.h"

namespace engine {

class Animator;
class World;

// Advances the animators of one world once per frame, after the updates and routines, so
// they see every parameter set during the frame.
class AnimatorSystem {
  public:
    explicit AnimatorSystem(World& world);

    void Register(Animator* animator);

  private:
    void Update();

    World& world_;
    std::vector<Handle<Animator>> animators_;
    Subscription frameHook_;
};

}  // namespace engine
