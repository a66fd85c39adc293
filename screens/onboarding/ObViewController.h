#pragma once

#include "core/GameEvents.h"
#include "screens/onboarding/OBView.h"
#include "ui/UIController.h"

// Points at the move button an onboarding prompt asks for, until any move button is pressed.
// The overlay itself stays shown in every level; only its hands come and go.
class ObViewController : public UIController<OBView> {
  public:
    static void Describe(engine::TypeDescription<ObViewController>& type);

    void Init() override;
    // Hides every hand, then shows the one of that move.
    void ShowHand(int index);

  protected:
    void SubscribeToGameEvents() override;

  private:
    void HideHands();
};
