#pragma once

#include "engine/base/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
template <class T>
class TypeDescription;
}  // namespace engine

// Pulses a transform with a punch of its scale every interval seconds of game time, the first
// one interval after its first frame, for as long as the component lives.
class DOPunchScaleLoop : public engine::Component {
  public:
    static void Describe(engine::TypeDescription<DOPunchScaleLoop>& type);

  protected:
    void Start() override;

  private:
    void Punch();

    engine::Handle<engine::Transform> target;
    float interval = 1.0f;
    float duration = 0.2f;
    engine::Vector3 power = engine::Vector3::One();
    double nextPunch = 0.0;
    engine::Tween punch;
    engine::Subscription ticks;
};
