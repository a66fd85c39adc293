#pragma once

#include <string>
#include <vector>

namespace engine {

// The project's graphics quality levels and the one in use, for the current world. A new world
// has the six levels "Very Low" to "Ultra" and uses the highest.
class QualitySettings {
  public:
    static const std::vector<std::string>& Names();
    // Replaces the project's levels; an empty list is refused with an error. The current level
    // is kept inside the new range.
    static void SetNames(std::vector<std::string> names);

    static int QualityLevel();
    // A level outside the list is clamped into it, with a warning.
    static void SetQualityLevel(int level);

    // Vertical blanks to wait per frame: 0 is no vertical sync.
    static int VSyncCount();
    // Clamped to 0..4.
    static void SetVSyncCount(int count);
};

}  // namespace engine
