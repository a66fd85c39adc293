#pragma once

#include <memory>
#include <vector>

#include "engine/base/Subscription.h"

namespace engine {

class Object;
class TweenCore;
class World;

// The tweens of one world, advanced once per frame after the updates and routines: on scaled
// game time, or on real time for unscaled tweens. A tween made during the pass starts next frame.
class TweenManager {
  public:
    explicit TweenManager(World& world);

    void Add(std::shared_ptr<TweenCore> tween);
    // Kills the tweens of target; complete: jump them to their end first. Returns the count.
    int KillTweensOf(const Object* target, bool complete);

  private:
    void Update();

    World& world_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    Subscription frameHook_;
};

}  // namespace engine
