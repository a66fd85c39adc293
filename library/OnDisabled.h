#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// Raises its event list delayTime seconds after each time it is disabled (also when its object
// is switched off), unless it is destroyed first.
class OnDisabled : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<OnDisabled>& type);

    engine::UIEvent<>& DisabledEvents() { return disabled; }

    float delayTime = 0.0f;

  protected:
    void OnDisable() override;

  private:
    void WaitToInvoke() { disabled.Invoke(); }

    engine::UIEvent<> disabled;
};

}  // namespace VarnLibrary
