/*
 * Turns an upgrade type into the text that its preference key starts with, which makes these
 * spellings part of the save format.
 */
#include "core/UpgradeType.h"

std::string ToString(UpgradeType type) {
    switch (type) {
        case UpgradeType::None:
            return "None";
        case UpgradeType::Accuracy:
            return "Accuracy";
        case UpgradeType::GemValue:
            return "GemValue";
        case UpgradeType::OfflineEarnings:
            return "OfflineEarnings";
    }
    // Reached only by a number cast to the enum without a member: 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}
