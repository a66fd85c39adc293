#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"

namespace engine {
class World;
}

namespace game::testing {

// Plays a level as a person at the HUD would: a fixed delay after the skater is asked for a
// move (an obstacle, the partner, an onboarding prompt) it presses that move's button through
// the press path, and keeps trying while the button does not take the press. Steps the world
// one frame per call.
class HudBot {
  public:
    HudBot(engine::World& world, float delay);

    void Frame();
    // Plays frames until done() holds or maxSeconds of game time have passed; false then.
    template <class Done>
    bool PlayUntil(Done done, float maxSeconds) {
        for (float played = 0.0f; played < maxSeconds; played += kFrame) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }
    // The moves whose button took the press, in order.
    const std::vector<int>& Presses() const { return presses_; }

    static constexpr float kFrame = 1.0f / 60.0f;

  private:
    void Ask(int move);

    engine::World& world_;
    float delay_;
    int lastRequired_ = -1;
    std::optional<int> pending_;
    double pendingAt_ = 0.0;
    std::vector<int> presses_;
    engine::Subscription prompts_;
};

}  // namespace game::testing
