#pragma once

#include "screens/settings/SettingsView.h"
#include "ui/UIController.h"

// The settings: the stored vibration setting drives the haptics switch from start-up on, so it
// holds in every level whether or not the screen is ever opened; the privacy button opens the
// consent dialog for players under the consent rules. The home screen opens the screen; its
// close button hides it.
class SettingsViewController : public UIController<SettingsView> {
  public:
    static void Describe(engine::TypeDescription<SettingsViewController>& type);

    void Init() override;

  private:
    void WirePrivacy();
    void WireVibration();
};
