#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Overrides how a layout group treats the element on this object.
class LayoutElement final : public Component {
  public:
    // Left out of the layout altogether.
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    // The height the element takes in a vertical layout; negative keeps its own height.
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float height) { preferredHeight_ = height; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool ignoreLayout_ = false;
    float preferredHeight_ = -1.0f;
};

}  // namespace engine
