/*
 * Registers the four leaderboard components under names equal to their class names;
 * RegisterProgressionTypes lists the same four, so a renamed or added component has to change in
 * both places.
 */
#include "progression/RegisterLeaderboardTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "progression/LBRow.h"
#include "progression/Leaderboard.h"
#include "progression/LeaderboardView.h"
#include "progression/LeaderboardViewController.h"

void RegisterLeaderboardTypes(engine::TypeRegistry& registry) {
    registry.RegisterComponent<LBRow>("LBRow");
    registry.RegisterComponent<Leaderboard>("Leaderboard");
    registry.RegisterComponent<LeaderboardView>("LeaderboardView");
    registry.RegisterComponent<LeaderboardViewController>("LeaderboardViewController");
}
