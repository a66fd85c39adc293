#pragma once

#include "engine/animation/AnimationEvent.h"

namespace engine {

// Implemented by components that take animation events. The animator calls every receiver
// on its object, enabled or not; each picks the events it knows by functionName.
class AnimationEventReceiver {
  public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

  protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace engine
