#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "gameplay/MoveButtons.h"

class Player;

namespace game::testing {

// Plays like a person at the HUD's move buttons: a fixed delay after each prompt (an
// obstacle's start trigger, the partner's request, an onboarding prompt) it presses the move
// asked for, publishing ButtonPressed as the HUD does; the buttons turn off with the press and
// while the skater falls, and a press on them then does nothing. Without a delay it never
// presses. On an onboarding level each button shows only from its prompt on. Create it
// before the level is prepared: it takes the place of the scene's HUD, so the skater finds it.
class ScriptedPresser : public engine::Component, public MoveButtons {
  public:
    // move: press this move at every prompt instead of the one asked for.
    explicit ScriptedPresser(std::optional<float> delay, std::optional<int> move = std::nullopt)
        : delay_(delay), move_(move) {}

    void SetInteractableButtons(bool interactable) override { interactable_ = interactable; }
    bool Interactable() const { return interactable_; }
    // Presses published, and those refused by turned-off buttons.
    const std::vector<int>& Presses() const { return presses_; }
    int Refused() const { return refused_; }

    // Presses at once, as a tap on the button would.
    void Press(int index);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    struct Pending {
        double at;
        int index;
    };

    // The player's skater, found again after a respawn.
    engine::Handle<Player> player_;
    std::optional<float> delay_;
    std::optional<int> move_;
    bool interactable_ = true;
    // Buttons shown on the HUD; every one unless the stage teaches them.
    std::set<int> shown_ = {0, 1, 2};
    int lastRequired_ = -1;
    std::vector<Pending> pending_;
    std::vector<int> presses_;
    int refused_ = 0;
};

}  // namespace game::testing
