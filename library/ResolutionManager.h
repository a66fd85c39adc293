#pragma once

#include "library/AspectRatio.h"

namespace VarnLibrary {

// Classifies the current screen's shape.
class ResolutionManager {
  public:
    ResolutionManager() = delete;

    // From width / height: in landscape, 2 or more is _19_5x9, from 1.7 _16x9, else _4x3; in
    // portrait (or square), 0.5 or less is _19_5x9, up to 0.63 _16x9, else _4x3. The other
    // classes are never the answer.
    static AspectRatio CurrentAspectRatio();
};

}  // namespace VarnLibrary
