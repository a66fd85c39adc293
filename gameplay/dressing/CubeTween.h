#pragma once

#include "engine/scene/Component.h"

// A keyboard aid for trying out punches in the window: Space nudges the object forward and it
// springs back.
class CubeTween : public engine::Component {
  protected:
    void Update() override;
};
