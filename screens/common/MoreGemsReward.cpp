/*
 * Pays out coins at a button press, either at once or after a rewarded video. Wire stores the
 * button and icon in a shared state, and the click listener and video callbacks hold that state
 * instead of this object, so they still work after it is destroyed. Both paths end in Grant, which
 * sets the ShowGemAd flag that Press reads, so a free payout happens only while the flag is false.
 */
#include "screens/common/MoreGemsReward.h"

#include <utility>

#include "core/GameEvents.h"
#include "core/PrefsManager.h"
#include "engine/kits/AdKit.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "services/AdClock.h"

using GameSystem::PrefsManager;

MoreGemsReward::MoreGemsReward(std::string placement)
    : state_(std::make_shared<State>(State{std::move(placement), {}, {}})) {}

void MoreGemsReward::Wire(engine::Button* moreGems, engine::GameObject* adIcon) {
    state_->moreGems = moreGems;
    state_->adIcon = adIcon;
    if (moreGems) {
        moreGems->OnClick().AddListener(
            [state = std::shared_ptr<const State>(state_)] { Press(state); });
    }
}

void MoreGemsReward::ShowAdIcon() const {
    ShowAdIcon(*state_);
}

void MoreGemsReward::Press(const std::shared_ptr<const State>& state) {
    if (!PrefsManager::ShowGemAd()) {
        Grant(*state);
        return;
    }
    // Keeps a second press from requesting another video while this one is pending; the reward,
    // failure and hidden callbacks each make the button pressable again.
    SetPressable(*state, false);
    engine::AdShowRequest request;
    request.placement = state->placement;
    request.onRewardReceived = [state](const engine::AdReward&) { Grant(*state); };
    request.onFailedToDisplay = [state](const engine::AdError&) { SetPressable(*state, true); };
    request.onHidden = [state] { SetPressable(*state, true); };
    StopClockWhileShown(request);
    auto& adKit = engine::World::Current().Service<engine::AdKit>();
    adKit.TrackRewardedVideoStart({{"RV Start", state->placement}});
    adKit.ShowRewardedVideo(std::move(request), -1);
}

void MoreGemsReward::Grant(const State& state) {
    engine::Time::SetTimeScale(1.0f);
    // Must come before ShowAdIcon, which reads this flag back to decide whether the icon shows.
    PrefsManager::SetShowGemAd(true);
    ShowAdIcon(state);
    SetPressable(state, true);
    GameEvents::Publish(GameEvents::AddToWallet{kCoins});
    engine::World::Current().Service<engine::AdKit>().TrackRewardedVideoEnd(
        {{"RV End", state.placement}});
}

void MoreGemsReward::ShowAdIcon(const State& state) {
    if (engine::GameObject* icon = state.adIcon.Get()) {
        icon->SetActive(PrefsManager::ShowGemAd());
    }
}

void MoreGemsReward::SetPressable(const State& state, bool pressable) {
    if (engine::Button* button = state.moreGems.Get()) {
        button->SetInteractable(pressable);
    }
}
