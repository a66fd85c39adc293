#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace VarnLibrary {

// Raises its event list delayTime seconds after each time it is enabled.
class OnEnabled : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<OnEnabled>& type);

    engine::UIEvent<>& EnableEvents() { return enable; }

    float delayTime = 0.0f;

  protected:
    void OnEnable() override;

  private:
    void WaitToInvoke() { enable.Invoke(); }

    engine::UIEvent<> enable;
};

}  // namespace VarnLibrary
