#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class Player;

namespace engine {
template <class T>
class TypeDescription;
}

// Takes the animation events of the skin model's clips and hands them to the player: an event
// named "ExecuteAnimEvent" runs the player's callback at its int parameter.
class AnimEvents : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static constexpr const char* kExecuteAnimEvent = "ExecuteAnimEvent";

    static void Describe(engine::TypeDescription<AnimEvents>& type);

    ::Player* Player() const { return player.Get(); }
    void SetPlayer(::Player* value) { player = value; }

    void ExecuteAnimEvent(int ind);
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

  private:
    engine::Handle<::Player> player;
};
