#pragma once

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// Starts the object's animator, authored disabled, after a random wait drawn from
// [minSec, maxSec], so that copies of one animation play out of step.
class AnimStartOffset : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<AnimStartOffset>& type);

    float minSec = 0.0f;
    float maxSec = 0.0f;

  protected:
    void Start() override { StartRoutine(StartAnimator()); }

  private:
    engine::Routine StartAnimator();
};

}  // namespace VarnLibrary
