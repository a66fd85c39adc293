#pragma once

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "engine/loop/Routine.h"
#include "gameplay/MoveButtons.h"
#include "screens/hud/GameView.h"
#include "ui/UIController.h"

// Drives the HUD: the move buttons publish the player's presses, graded reactions show their
// word (and a flash when perfect), the multiplier bar follows the points, and the tap prompt
// comes with the final jump. The player's skater turns the buttons off and on through
// MoveButtons.
class GameViewController : public UIController<GameView>, public MoveButtons {
  public:
    static constexpr float kReactionSeconds = 1.25f;
    static constexpr float kBarSeconds = 0.25f;

    static void Describe(engine::TypeDescription<GameViewController>& type);

    void Init() override;
    void SetupButtons();
    // Whether the move's button takes presses; its visibility is left alone.
    void SetInteractableButton(int index, bool state);
    void SetInteractableButtons(bool state) override;
    // Shows or hides the move's button; whether it takes presses is left alone.
    void EnableButton(int index, bool state);
    void EnableButtons(bool state);

  protected:
    void SubscribeToGameEvents() override;

  private:
    void OnOBSetUp();
    void OnActivityStart();
    void OnOBTriggerreached(const GameEvents::OBTriggerReached& evnt);
    void OnFinishLineReached();
    void ShowReaction(const GameEvents::ShowReaction& evnt);
    void OnBarUpdate(const GameEvents::UpdateMultPointsBar& evnt);
    void OnReachedEndPoint();
    void OnJumpMade();
    engine::Routine ReactionSequence(int index);
    engine::Routine FillSequence(float target);
    // The move's button, or null (logged) for an index outside the list.
    engine::Button* FigureButton(int index) const;

    std::vector<std::string> reactions;
    engine::RoutineHandle reactRoutine;
    engine::RoutineHandle fillRoutine;
};
