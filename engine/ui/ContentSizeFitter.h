#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Sizes its object's rectangle to the preferred size of the VerticalLayoutGroup on the same
// object, so a list's content grows with its rows.
class ContentSizeFitter final : public Component {
  public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode) { horizontalFit_ = mode; }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode) { verticalFit_ = mode; }

  private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
