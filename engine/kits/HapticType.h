/*
 * Lists the haptic patterns and gives each a lower-case label for people to read, which
 * Haptics::Play writes to the log in verbose mode.
 */
#pragma once

#include <string_view>

namespace engine {

// The patterns of the haptics package.
enum class HapticType {
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Selection,
    Success,
    Warning,
    Failure
};

// The labels are string literals, so the returned view stays valid for the whole run. A value
// outside the enumerators gives "?".
constexpr std::string_view ToString(HapticType type) {
    switch (type) {
        case HapticType::LightImpact:
            return "light impact";
        case HapticType::MediumImpact:
            return "medium impact";
        case HapticType::HeavyImpact:
            return "heavy impact";
        case HapticType::Selection:
            return "selection";
        case HapticType::Success:
            return "success";
        case HapticType::Warning:
            return "warning";
        case HapticType::Failure:
            return "failure";
    }
    return "?";
}

}  // namespace engine
