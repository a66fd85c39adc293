#include "core/LevelSelectionConfig.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"

LevelSelectionConfig::LevelSelectionConfig(int minIndex, int maxIndex,
                                           LevelSelectionArray levelSelectionList)
    : minIndex(minIndex), maxIndex(maxIndex), levelSelectionList(std::move(levelSelectionList)) {}

void LevelSelectionConfig::Describe(engine::TypeDescription<LevelSelectionConfig>& type) {
    type.Field("minIndex", &LevelSelectionConfig::minIndex)
        .Field("maxIndex", &LevelSelectionConfig::maxIndex);
}

std::optional<int> LevelSelectionConfig::SelectionIndex(int index, int levelsCompleted) const {
    if (maxIndex < 0 || maxIndex == std::numeric_limits<int>::max()) {
        engine::Log::Error(
            fmt::format("LevelSelectionConfig '{}': maxIndex {} gives no cycle", Name(), maxIndex));
        return std::nullopt;
    }
    // Computed in 32-bit floating point, as the stored level counts always were. A negative
    // count (an edited or damaged save) wraps into the cycle from its end, as a positive one
    // wraps from its start.
    const float cycle = static_cast<float>(maxIndex + 1);
    float remainder = std::fmod(static_cast<float>(index), cycle);
    if (remainder < 0.0f) {
        remainder += cycle;
    }
    int selection = static_cast<int>(remainder);
    // Entry 0 is the very first level only: any other count that wraps to it plays minIndex.
    if (selection == 0 && levelsCompleted != 0) {
        selection = minIndex;
    }
    if (selection < 0 || selection >= static_cast<int>(levelSelectionList.size())) {
        engine::Log::Error(fmt::format(
            "LevelSelectionConfig '{}': level {} needs entry {}, but levelSelectionList has {}",
            Name(), index, selection, levelSelectionList.size()));
        return std::nullopt;
    }
    return selection;
}
