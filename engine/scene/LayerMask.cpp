/*
 * Finds a built-in layer's number by a linear search for the exact, case-sensitive name: "Water"
 * gives 4, while "water" gives -1.
 */
#include "engine/scene/LayerMask.h"

#include <array>
#include <utility>

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 5> kBuiltIn{{
        {"Default", 0},
        {"TransparentFX", 1},
        {"Ignore Raycast", 2},
        {"Water", 4},
        {"UI", 5},
    }};
    for (const auto& [layerName, layer] : kBuiltIn) {
        if (layerName == name) {
            return layer;
        }
    }
    return -1;
}

}  // namespace engine
