/*
 * Takes the place of the move buttons and presses them on a script. Update notices a new required
 * move and queues a press for later, onboarding prompts queue theirs through an event, and due
 * presses go out through Press. Tests can also call Press directly, under the same rules.
 */
#include "tests/gameplay/ScriptedPresser.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "engine/loop/Time.h"
#include "engine/scene/Objects.h"
#include "gameplay/Player.h"
#include "gameplay/Stage.h"

namespace game::testing {

// Removes the other move buttons at once, leaving this one to answer.
void ScriptedPresser::Awake() {
    for (MoveButtons* hud : engine::FindObjectsOfType<MoveButtons>()) {
        if (hud != this) {
            engine::DestroyImmediate(dynamic_cast<engine::Component*>(hud));
        }
    }
}

void ScriptedPresser::Start() {
    // An onboarding level's HUD reveals its buttons one prompt at a time.
    if (const Stage* stage = engine::FindObjectOfType<Stage>(); stage && stage->HasOnboarding()) {
        shown_.clear();
    }
    GameEvents::Receive<GameEvents::OBTriggerReached>()
        .Subscribe([this](const GameEvents::OBTriggerReached& prompt) {
            shown_.insert(prompt.Index);
            interactable_ = true;
            if (delay_) {
                pending_.push_back({engine::Time::GameTime() + *delay_, prompt.Index});
            }
        })
        .AddTo(this);
}

void ScriptedPresser::Update() {
    if (!player_) {
        player_ = engine::FindObjectOfType<Player>();
    }
    if (const Player* player = player_.Get()) {
        const int required = player->RequiredMove();
        // Queues only when the required move changes, so a prompt lasting many frames gets one
        // press.
        if (required != lastRequired_ && required >= 0 && delay_) {
            pending_.push_back({engine::Time::GameTime() + *delay_, move_.value_or(required)});
        }
        lastRequired_ = required;
    }
    // The small slack keeps rounding from delaying a press by a frame.
    const double now = engine::Time::GameTime() + 1e-5;
    // Due presses leave the queue before any is sent, since handlers of the event may add to it.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](const Pending& press) {
        if (press.at > now) {
            return false;
        }
        due.push_back(press);
        return true;
    });
    for (const Pending& press : due) {
        Press(press.index);
    }
}

void ScriptedPresser::Press(int index) {
    if (!interactable_ || !shown_.contains(index)) {
        ++refused_;
        return;
    }
    presses_.push_back(index);
    GameEvents::Publish(GameEvents::ButtonPressed{index});
    interactable_ = false;
}

}  // namespace game::testing
