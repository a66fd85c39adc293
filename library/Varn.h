#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <ranges>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "library/Collections.h"
#include "library/EnumValues.h"
#include "library/WeightedElement.h"

namespace VarnLibrary {

// The library's general helpers: the interface under the pointer, a coloured log line and
// random picks.
class Varn {
  public:
    Varn() = delete;

    // The topmost interface element at the pointer's position (mouse or first touch), or null.
    static engine::GameObject* GetUIObjectUnderPointer();
    static bool IsPointerOverUIObject();

    // An info line "<color=#RRGGBB>message</color>", white without a colour; highlight is the
    // entry's context object.
    static void Log(std::string_view message, std::optional<engine::Color> color = std::nullopt,
                    const engine::Object* highlight = nullptr);

    template <DeclaredEnum T>
    static T GetRandomEnumOfType() {
        return Collections::RandomItem(T{});
    }

    // Picks an element with a chance proportional to its weight: draws r in [1, total weight]
    // and returns the first element whose running weight sum reaches r; none for an empty list
    // or one without any weight.
    template <std::ranges::forward_range List>
    static std::optional<std::ranges::range_value_t<List>> GetWeightedElement(List&& list) {
        std::int64_t total = 0;
        for (const auto& element : list) {
            total += element.weight;
        }
        // The draw is in 32-bit range: a larger total is capped rather than overflowing.
        const auto drawable = std::min<std::int64_t>(total, std::numeric_limits<int>::max() - 1);
        const int r = engine::Random::Range(1, static_cast<int>(drawable) + 1);
        std::int64_t runningSum = 0;
        for (const auto& element : list) {
            runningSum += element.weight;
            if (runningSum >= r) {
                return element;
            }
        }
        return std::nullopt;
    }
};

}  // namespace VarnLibrary
