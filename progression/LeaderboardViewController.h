#pragma once

#include "progression/LeaderboardView.h"
#include "ui/UIController.h"

// Opens and closes the leaderboard; a double tap on the list scrolls back to the player.
class LeaderboardViewController : public UIController<LeaderboardView> {
  public:
    // Taps on the list closer together than this make one burst.
    static constexpr float kDoubleTapSeconds = 0.3f;

    static void Describe(engine::TypeDescription<LeaderboardViewController>& type);

    // The view with its board and buttons (View() gives its base).
    LeaderboardView* Board() const { return view.Get(); }

    void Init() override;
    void ToggleLeaderboard(bool state);

  private:
    void SetupDoubleTapToFindMe();
};
