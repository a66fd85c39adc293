#pragma once

#include "engine/scene/Handle.h"
#include "ui/View.h"

class ToggleButton;

namespace engine {
class Button;
template <class T>
class TypeDescription;
}  // namespace engine

// The settings over the home screen: the vibration switch and, where consent rules apply to the
// player, the privacy choices.
class SettingsView : public View {
  public:
    static void Describe(engine::TypeDescription<SettingsView>& type);

    engine::Button* BtnPrivacy() const { return btnPrivacy.Get(); }
    ToggleButton* ToggleVibration() const { return toggleVibration.Get(); }
    engine::Button* BtnClose() const { return btnClose.Get(); }

  private:
    engine::Handle<engine::Button> btnPrivacy;
    engine::Handle<ToggleButton> toggleVibration;
    engine::Handle<engine::Button> btnClose;
};
