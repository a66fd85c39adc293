#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the elements below it to its rectangle, for drawing and for the pointer: a list row
// scrolled out of its viewport can no longer be pressed.
class RectMask2D final : public Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
