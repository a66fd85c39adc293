#pragma once

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// Switches its object off, or destroys it, disableAfterSeconds after each time it is enabled.
class DisableTimed : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<DisableTimed>& type);

    // The timed routine that each enabling starts.
    engine::Routine Disable();

    float disableAfterSeconds = 0.0f;
    bool destroy = false;

  protected:
    void OnEnable() override { StartRoutine(Disable()); }
};

}  // namespace VarnLibrary
