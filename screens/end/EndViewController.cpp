/*
 * Runs the end of a level, from the result to the moment the game moves on. The level's start
 * event records the activity and level number; after the level is satisfied and a delay has
 * passed, the multiplier and gems are copied from that activity, and the view is filled and shown.
 * Labels, video request and payout all work from those two copies. Claiming and going on both end
 * in Leave, which opens the leaderboard or publishes ActivityComplete.
 */
#include "screens/end/EndViewController.h"

#include <algorithm>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "core/ActivityManager.h"
#include "core/ConfigLibrary.h"
#include "core/PrefsManager.h"
#include "core/Wallet.h"
#include "engine/assets/TypeDescription.h"
#include "engine/kits/AdKit.h"
#include "engine/kits/InAppReview.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/SkateBaseActivity.h"
#include "progression/Leaderboard.h"
#include "progression/LeaderboardViewController.h"
#include "progression/SkinsConfig.h"
#include "progression/TricksConfig.h"
#include "services/AdClock.h"

using GameSystem::PrefsManager;

namespace {

// Time the bar takes to grow to the player's progress, then the wait before a full bar announces
// its unlock.
constexpr float kFillSeconds = 0.5f;
constexpr float kUnlockPauseSeconds = 0.4f;

// Parts the layout did not set are skipped, so callers can pass the view's getters unchecked.
void SetText(engine::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Builds the name in one place so that the start and end tracking of a video match; a multiplier
// of 3 gives "Bonus 3X Coins".
std::string BonusPlacement(int mult) {
    return fmt::format("Bonus {}X Coins", mult);
}

// Coins earned times the multiplier, held within the wallet's 32-bit range.
int Reward(int amount, int mult) {
    // Multiplied in 64 bits before clamping: 1,500,000,000 times 2 would overflow an int, but here
    // becomes 2,147,483,647. A negative product becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} * mult, 0,
                                                     std::numeric_limits<std::int32_t>::max()));
}

// Whether the catalogue of the next unlock's kind still has an item that is not available.
bool AnythingLeftToUnlock(bool skin) {
    if (skin) {
        // A config that cannot be found counts as nothing left, so the progress bar shows full and
        // no unlock is announced.
        const auto skins = ConfigLibrary::GetConfigByType<SkinsConfig>();
        for (int c = 0; skins && c < skins->CharactersCount(); ++c) {
            const Person* person = skins->GetCharacter(c);
            for (int s = 0; s < person->Count(); ++s) {
                if (!person->GetSkin(s)->IsAvailable()) {
                    return true;
                }
            }
        }
        return false;
    }
    const auto tricks = ConfigLibrary::GetConfigByType<TricksConfig>();
    for (int t = 0; tricks && t < tricks->Count(); ++t) {
        if (!tricks->GetTrick(t)->IsAvailable()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void EndViewController::Describe(engine::TypeDescription<EndViewController>& type) {
    type.Inherit<UIController<EndView>>();
}

void EndViewController::Init() {
    UIController::Init();
    if (!view) {
        return;
    }
    leaderboardViewController = engine::FindObjectOfType<LeaderboardViewController>(true);
    // The listeners hold a handle rather than a raw pointer, so a press after the controller is
    // destroyed does nothing.
    const engine::Handle<EndViewController> self(this);
    if (engine::Button* next = view->NextBtn()) {
        next->OnClick().AddListener([self] {
            if (EndViewController* controller = self.Get()) {
                controller->OnNext();
            }
        });
    }
    if (engine::Button* claim = view->ClaimBtn()) {
        claim->OnClick().AddListener([self] {
            if (EndViewController* controller = self.Get()) {
                controller->OnClaim();
            }
        });
    } else {
        engine::Log::Error("EndViewController: the end view has no claimBtn", Name());
    }
}

void EndViewController::SubscribeToGameEvents() {
    UIController::SubscribeToGameEvents();
    // Without its view the screen stays out of the game; the missing view is reported.
    if (!view) {
        // The handlers subscribed below use the view without checking it, and rely on this return.
        return;
    }
    GameEvents::Receive<GameEvents::EndLevelText>()
        .Subscribe([this](const auto& evnt) { OnLevelStart(evnt); })
        .AddTo(this);
    // The result is read from the activity only after this delay, which is why the activity is
    // kept in a handle and checked again.
    GameEvents::Receive<GameEvents::ActivitySatisfied>()
        .Delay(kOpenDelaySeconds)
        .Subscribe([this](const auto&) { OnActivitySatisfied(); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::UpdatedWallet>()
        .Subscribe([this](const auto& evnt) { UpdatedWallet(evnt); })
        .AddTo(this);
}

void EndViewController::UpdatedWallet(const GameEvents::UpdatedWallet& evnt) {
    SetText(view->TotalCoin(), std::to_string(evnt.Balance));
}

void EndViewController::OnLevelStart(const GameEvents::EndLevelText& evnt) {
    // Becomes null when the current activity is of another type; OnActivitySatisfied then logs an
    // error instead of reading a result.
    activity = dynamic_cast<SkateBaseActivity*>(ActivityManager::CurrentActivity());
    // The event counts levels from 0, so index 4 is level 5.
    level = evnt.levelIndex + 1;
    SetText(view->LevelTxt(), "Level " + std::to_string(evnt.levelIndex + 1));
}

void EndViewController::OnActivitySatisfied() {
    if (LeaderboardView* board = BoardView()) {
        if (Leaderboard* leaderboard = board->Leaderboard()) {
            leaderboard->UpdateLeaderboardUI();
        }
    }
    if (const SkateBaseActivity* played = activity.Get()) {
        // With nothing collected the multiplier is 1 and the reward equals the gems; 2 collected
        // multiplies it by 3.
        multiplier = played->LevelMultPointsCollected() + 1;
        gemsCollected = played->LevelGemsCollected();
    } else {
        engine::Log::Error(
            "EndViewController: the level's activity is gone; the reward is the "
            "level's coins times 1",
            Name());
    }
    EndView& end = *view;
    if (engine::Button* claim = end.ClaimBtn()) {
        // ShowRewardedVideo switches this button off, so it is switched on again for each new
        // result.
        claim->SetInteractable(true);
    }
    const bool claimNeedsVideo = PrefsManager::ShowCoinAd();
    SetShown(end.AdIcon(), claimNeedsVideo);
    if (engine::Button* next = end.NextBtn()) {
        next->GetGameObject()->SetActive(claimNeedsVideo);
    }
    ShowInterstitial();
    AskForReviewOnce();
    end.Show();
    SetShown(end.ConfettiObj(), true);
    if (const Wallet* wallet = Wallet::Instance()) {
        // Filled in directly, since UpdatedWallet refreshes this label only when such an event
        // arrives.
        SetText(end.TotalCoin(), std::to_string(wallet->Balance()));
    }
    StartRoutine(FillProgress());
    // Must follow the reading of multiplier and gemsCollected above, because the labels are built
    // from them.
    ShowLabels();
    if (LeaderboardView* board = BoardView()) {
        if (engine::Button* next = board->BtnNext()) {
            next->OnClick().AddListener(
                [] { GameEvents::Publish(GameEvents::ActivityComplete{}); });
        }
    }
}

void EndViewController::ShowInterstitial() {
    const int completed = PrefsManager::LevelsCompleted();
    engine::AdShowRequest request;
    request.placement = "EndLevel";
    request.eventParameters = {{"Level", completed}};
    request.level = completed;
    StopClockWhileShown(request);
    engine::World::Current().Service<engine::AdKit>().ShowInterstitial(std::move(request), -1);
}

void EndViewController::AskForReviewOnce() {
    // Asks from the second completed level on. The key is written right after the request,
    // whatever comes of it, so the player is not asked again.
    if (PrefsManager::LevelsCompleted() > 1 && engine::PlayerPrefs::GetInt(kReviewShownKey) != 1) {
        engine::World::Current().Service<engine::InAppReview>().RequestReview();
        engine::PlayerPrefs::SetInt(kReviewShownKey, 1);
    }
}

void EndViewController::ShowLabels() {
    EndView& end = *view;
    // With 120 gems and a multiplier of 3 the labels read "X3", "360" and "120".
    SetText(end.ADMultiplier(), "X" + std::to_string(multiplier));
    SetText(end.ADReward(), std::to_string(Reward(gemsCollected, multiplier)));
    SetText(end.ScoreTxt(), std::to_string(gemsCollected));
    for (const engine::Handle<engine::Text>& earned : end.EarnedCoin()) {
        SetText(earned.Get(), std::to_string(gemsCollected));
    }
}

engine::Routine EndViewController::FillProgress() {
    // The coroutine is suspended between frames, during which the image may be destroyed; the
    // handle lets it notice after each wait.
    const engine::Handle<engine::Image> bar(view->ProgressSlider());
    if (!bar) {
        engine::Log::Error("EndViewController: the end view has no progressSlider", Name());
        co_return;
    }
    const bool nextIsSkin = PrefsManager::IsNextUnlockSkin();
    if (!AnythingLeftToUnlock(nextIsSkin)) {
        // Nothing is left of this kind, so the bar stands full without publishing NewUnlock.
        bar->SetFillAmount(1.0f);
        co_return;
    }
    const float progress = PrefsManager::SkinUnlockProgress();
    bar->SetFillAmount(0.0f);
    // Here t is the share of the fill time that has passed. At 60 frames a second it grows by
    // about 0.033 a frame, so the fill takes about 30 frames; with a progress of 0.6 the bar is at
    // 0.3 halfway.
    for (float t = 0.0f; t < 1.0f; t += engine::Time::DeltaTime() / kFillSeconds) {
        bar->SetFillAmount(t * progress);
        co_await engine::NextFrame();
        if (!bar) {
            co_return;
        }
    }
    // The loop stops before drawing t = 1, so the exact value is set here.
    bar->SetFillAmount(progress);
    co_await engine::WaitSeconds{kUnlockPauseSeconds};
    // Only a full bar unlocks something; a progress of 0.6 ends here with no event. If the bar is
    // gone after the pause, the unlock is not announced and the kind stays as it was.
    if (bar && bar->FillAmount() >= 1.0f) {
        GameEvents::Publish(GameEvents::NewUnlock{nextIsSkin});
        // Skins and tricks take turns. The event above carries the kind read at the start, not the
        // flipped one.
        PrefsManager::SetIsNextUnlockSkin(!nextIsSkin);
    }
}

void EndViewController::OnClaim() {
    // The free claim sets this flag in GrantReward, so later claims take the video path.
    if (!PrefsManager::ShowCoinAd()) {
        GrantReward(gemsCollected, multiplier);
        return;
    }
    ShowRewardedVideo();
}

void EndViewController::ShowRewardedVideo() {
    const std::string placement = BonusPlacement(multiplier);
    engine::AdShowRequest request;
    request.placement = placement;
    request.eventParameters = {{"CoinsRewarded", Reward(gemsCollected, multiplier)}};
    request.level = level;
    if (engine::Button* claim = view->ClaimBtn()) {
        // Prevents a second video request while this one is pending. Only the failure callback
        // switches it back on here, since a reward leaves the screen.
        claim->SetInteractable(false);
    }
    const engine::Handle<EndViewController> self(this);
    request.onRewardReceived = [self](const engine::AdReward&) {
        if (EndViewController* controller = self.Get()) {
            controller->GrantReward(controller->gemsCollected, controller->multiplier);
        }
    };
    // The player may try again, or go on without the bonus.
    request.onFailedToDisplay = [self](const engine::AdError&) {
        if (EndViewController* controller = self.Get()) {
            if (engine::Button* claim = controller->view->ClaimBtn()) {
                claim->SetInteractable(true);
            }
        }
    };
    StopClockWhileShown(request);
    // The request is moved away below, so tracking uses the local copy of the placement.
    auto& adKit = engine::World::Current().Service<engine::AdKit>();
    adKit.TrackRewardedVideoStart({{"RV Start", placement}, {"LevelsCleared", level}});
    adKit.ShowRewardedVideo(std::move(request), -1);
}

void EndViewController::GrantReward(int amount, int mult) {
    engine::Time::SetTimeScale(1.0f);
    PrefsManager::SetShowCoinAd(true);
    // Uses the same Reward calculation as the label, so the coins paid match the coins shown.
    GameEvents::Publish(GameEvents::AddToWallet{Reward(amount, mult)});
    engine::World::Current().Service<engine::AdKit>().TrackRewardedVideoEnd(
        {{"RV End", BonusPlacement(mult)}, {"LevelsCleared", level}});
    view->Hide();
    // Comes last, since it can publish ActivityComplete and the coins must have been granted by
    // then.
    Leave();
}

void EndViewController::OnNext() {
    EndView& end = *view;
    // Going on pays nothing; it clears the score, claim button and progress bar but does not hide
    // the view itself.
    SetShown(end.ScoreObjects(), false);
    if (engine::Button* claim = end.ClaimBtn()) {
        claim->GetGameObject()->SetActive(false);
    }
    SetShown(end.Slider(), false);
    Leave();
}

void EndViewController::Leave() {
    // After the first completed level the game moves straight on; from the second the leaderboard
    // comes first.
    if (PrefsManager::LevelsCompleted() > 1) {
        ShowLeaderboard();
    } else {
        GameEvents::Publish(GameEvents::ActivityComplete{});
    }
}

void EndViewController::ShowLeaderboard() {
    LeaderboardView* board = BoardView();
    if (!board) {
        // Without a board to go through, the level still has to end.
        engine::Log::Error("EndViewController: the scene has no leaderboard; going on", Name());
        GameEvents::Publish(GameEvents::ActivityComplete{});
        return;
    }
    // The controller needs no check of its own, because BoardView returns a board only when it
    // exists. ActivityComplete is not published on this path; the board's next button does that,
    // through the listener added in OnActivitySatisfied.
    leaderboardViewController->ToggleLeaderboard(true);
    SetShown(board->PrivateSafeArea(), false);
}

LeaderboardView* EndViewController::BoardView() const {
    // Null when either the leaderboard controller or its board does not exist, so callers have one
    // check to make.
    const LeaderboardViewController* board = leaderboardViewController.Get();
    return board ? board->Board() : nullptr;
}
