#pragma once

#include "core/GameEvents.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Handle.h"
#include "screens/end/EndView.h"
#include "ui/UIController.h"

class LeaderboardView;
class LeaderboardViewController;
class SkateBaseActivity;

// The end of a level: pays the level's coins again times the multiplier (free the first time,
// then behind a rewarded video), fills the progress toward the next unlock, asks for an
// interstitial and once for a review, and leaves through the leaderboard (from the second
// level on) to the next level.
class EndViewController : public UIController<EndView> {
  public:
    static constexpr float kOpenDelaySeconds = 1.5f;
    static constexpr const char* kReviewShownKey = "ReviewShown";

    static void Describe(engine::TypeDescription<EndViewController>& type);

    void Init() override;

  protected:
    void SubscribeToGameEvents() override;

  private:
    void UpdatedWallet(const GameEvents::UpdatedWallet& evnt);
    void OnLevelStart(const GameEvents::EndLevelText& evnt);
    void OnActivitySatisfied();
    void ShowInterstitial();
    void AskForReviewOnce();
    void ShowLabels();
    engine::Routine FillProgress();
    void OnClaim();
    void ShowRewardedVideo();
    void GrantReward(int amount, int mult);
    void OnNext();
    // Leaves the screen: through the leaderboard from the second level on, else straight to
    // the next level.
    void Leave();
    void ShowLeaderboard();
    // The leaderboard's screen, or null when the scene has none.
    LeaderboardView* BoardView() const;

    engine::Handle<SkateBaseActivity> activity;
    int level = 0;
    int multiplier = 1;
    int gemsCollected = 0;
    engine::Handle<LeaderboardViewController> leaderboardViewController;
};
