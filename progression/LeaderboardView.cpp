/*
 * Registers the board, the next button and the private area by name, tying each field name to its
 * member.
 */
#include "progression/LeaderboardView.h"

#include "engine/assets/TypeDescription.h"
#include "engine/ui/Button.h"
#include "progression/Leaderboard.h"

void LeaderboardView::Describe(engine::TypeDescription<LeaderboardView>& type) {
    type.Field("leaderboard", &LeaderboardView::leaderboard)
        .Field("btnNext", &LeaderboardView::btnNext)
        .Field("privateSafeArea", &LeaderboardView::privateSafeArea);
}
