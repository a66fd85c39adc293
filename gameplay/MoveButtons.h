#pragma once

// The in-game HUD's move buttons as the skaters drive them: the player's skater turns them off
// while it falls and back on when a move or a fall ends. The HUD's controller implements it;
// the skaters find it in the scene.
class MoveButtons {
  public:
    virtual void SetInteractableButtons(bool interactable) = 0;

  protected:
    ~MoveButtons() = default;
};
