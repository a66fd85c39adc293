/*
 * Plays a level's prompts by pressing the matching figure button a short delay after each one.
 * Prompts come from published records and from the player's required move, and both go through
 * Ask, which holds a single pending move. Frame is called once per frame in place of stepping the
 * world.
 */
#include "tests/screens/HudBot.h"

#include "core/GameEvents.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/runtime/PressPath.h"
#include "engine/scene/Objects.h"
#include "gameplay/Player.h"

namespace game::testing {
namespace {

// Indexed by move number: 0 is Spin, 1 Jump and 2 Crouch.
constexpr const char* kMoveButtons[] = {"FigureButtons/Spin", "FigureButtons/Jump",
                                        "FigureButtons/Crouch"};

}  // namespace

HudBot::HudBot(engine::World& world, float delay) : world_(world), delay_(delay) {}

void HudBot::Ask(int move) {
    pending_ = move;
    pendingAt_ = engine::Time::GameTime() + delay_;
}

void HudBot::Frame() {
    // The bus is rebuilt at every scene load; listen to the prompts of the current one.
    if (prompts_.IsDisposed()) {
        prompts_ = GameEvents::Receive<GameEvents::OBTriggerReached>().Subscribe(
            [this](const GameEvents::OBTriggerReached& prompt) { Ask(prompt.Index); });
    }
    const Player* player = engine::FindObjectOfType<Player>();
    const int required = player ? player->RequiredMove() : -1;
    // Asks only when the required move changes, or the delay would restart every frame.
    if (required != lastRequired_ && required >= 0) {
        Ask(required);
    }
    lastRequired_ = required;
    if (pending_ && engine::Time::GameTime() + 1e-5 >= pendingAt_) {
        const int move = *pending_;
        // A refused press stays pending and is tried again on the next call.
        if (engine::PressPath::Press(world_, kMoveButtons[move], kFrame)) {
            presses_.push_back(move);
            pending_.reset();
        } else {
            world_.Step(kFrame);
        }
        return;
    }
    world_.Step(kFrame);
}

}  // namespace game::testing
