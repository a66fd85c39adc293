/*
 * Builds preference keys from enum member names, so changing what ToString returns would orphan
 * values already saved.
 */
#include "core/Strings.h"

#include <fmt/format.h>

namespace GameSystem::Strings::Prefs {

std::string UpgradeTypeKey(UpgradeType type) {
    return fmt::format("{0}Level", ToString(type));
}

std::string AvailableAnims(AnimType type) {
    return fmt::format("{0}Tricks", ToString(type));
}

}  // namespace GameSystem::Strings::Prefs
