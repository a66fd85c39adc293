#pragma once

#include <string_view>

namespace engine {

// The layers every project has, by the names and numbers the familiar engine gives them
// ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5); the others are
// known by number only.
class LayerMask {
  public:
    LayerMask() = delete;

    // The layer of that name, or -1 for a name that is not a built-in layer.
    static int NameToLayer(std::string_view name);
};

}  // namespace engine
