#pragma once

#include "engine/scene/Component.h"

namespace UINavSystem {

// Anything of the navigation framework that can be switched on and off.
class View : public engine::Component {
  public:
    // Switches its own object on or off.
    virtual void Toggle(bool state);
};

}  // namespace UINavSystem
