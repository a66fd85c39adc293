#pragma once

#include "engine/scene/Component.h"

namespace UINavSystem {

class UIScreen;

// Navigation requests for controls to call: a button's listener pushes a screen or goes back
// on the registered navigator.
class UIEventEmmiter : public engine::Component {
  public:
    // Does nothing without a screen.
    void NavigateToScreen(UIScreen* screen);
    void NavigateBack();
};

}  // namespace UINavSystem
