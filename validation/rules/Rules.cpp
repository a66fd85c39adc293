/*
 * Lists the rule functions as plain values; a rule declared in the header but absent from this
 * list is not part of the standard set.
 */
#include "validation/rules/Rules.h"

namespace validation {

std::vector<ContentRule> StandardRules() {
    return {CheckFieldRanges,         CheckLevelDatabases, CheckStages,
            CheckLevelSelection,      CheckGameScene,      CheckSkaters,
            CheckObstacles,           CheckCatalogues,     CheckUpgrades,
            CheckOnboardingHands,     CheckNames,          CheckImages,
            CheckAnimatorControllers, CheckKitSettings};
}

}  // namespace validation
