#pragma once

#include <vector>

#include "validation/ContentValidator.h"

namespace validation {

class ContentCheck;

// The checks every content folder gets, in the order they run.
std::vector<ContentRule> StandardRules();

// Numbers of config assets and components within the range each field allows.
void CheckFieldRanges(ContentCheck& check);
// Level databases hold enough stages, and each entry names a stage template.
void CheckLevelDatabases(ContentCheck& check);
// Every stage has what its level kind needs to be played to the end.
void CheckStages(ContentCheck& check);
// The level selection's indexes name entries, and every entry has an activity.
void CheckLevelSelection(ContentCheck& check);
// The Game scene holds the managers, configs, pairs and camera the start-up uses.
void CheckGameScene(ContentCheck& check);
// Player and partner templates carry their tags, bodies, colliders and anchors.
void CheckSkaters(ContentCheck& check);
// Obstacles, prompts and gems are wired to their models, triggers and the player's anchors.
void CheckObstacles(ContentCheck& check);
// The skins and tricks catalogues: contents, resource paths, triggers and unique state keys.
void CheckCatalogues(ContentCheck& check);
// Animator controllers are consistent in themselves.
void CheckAnimatorControllers(ContentCheck& check);
// Every texture and sprite name names an image.
void CheckImages(ContentCheck& check);
// The kits' settings file reads without errors.
void CheckKitSettings(ContentCheck& check);
// The leaderboard has names to rank the player among.
void CheckNames(ContentCheck& check);
// Upgrade price curves: one per type, and one for every type a button sells.
void CheckUpgrades(ContentCheck& check);
// The onboarding overlay has a hand for every move a prompt can teach.
void CheckOnboardingHands(ContentCheck& check);

}  // namespace validation
