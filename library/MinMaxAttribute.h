#pragma once

namespace VarnLibrary {

// The limits of a min/max range slider for an authoring tool, with whether the tool shows the
// range's values for editing and for debugging.
class MinMaxAttribute {
  public:
    constexpr MinMaxAttribute(int min, int max, bool editRange = false, bool debug = false)
        : minLimit_(static_cast<float>(min)),
          maxLimit_(static_cast<float>(max)),
          showEditRange_(editRange),
          showDebugValues_(debug) {}

    constexpr float MinLimit() const { return minLimit_; }
    constexpr float MaxLimit() const { return maxLimit_; }
    constexpr bool ShowEditRange() const { return showEditRange_; }
    constexpr bool ShowDebugValues() const { return showDebugValues_; }

  private:
    float minLimit_;
    float maxLimit_;
    bool showEditRange_;
    bool showDebugValues_;
};

}  // namespace VarnLibrary
