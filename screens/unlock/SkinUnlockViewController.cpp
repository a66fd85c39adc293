/*
 * Runs one unlock offer from the NewUnlock event to its end. ShowToast resets the indices, sets up
 * the screen and calls OfferSkin or OfferTrick, which stop at the first item in config order that
 * is not yet available and record where it is. PressUnlock then leads to GrantReward, at once or
 * after a rewarded video, while Decline closes without granting. The three indices are the shared
 * state: a trick index of -1 means the offer is a skin, and the reward, placement and event
 * parameters all follow from that.
 */
#include "screens/unlock/SkinUnlockViewController.h"

#include <memory>
#include <string>
#include <utility>

#include "core/ConfigLibrary.h"
#include "core/GameEvents.h"
#include "core/PrefsManager.h"
#include "engine/assets/TypeDescription.h"
#include "engine/kits/AdKit.h"
#include "engine/loop/Time.h"
#include "engine/loop/World.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "progression/Person.h"
#include "progression/SkinData.h"
#include "progression/SkinsConfig.h"
#include "progression/TrickData.h"
#include "progression/TricksConfig.h"
#include "screens/common/SkaterPreview.h"
#include "screens/common/ViewParts.h"
#include "services/AdClock.h"

using GameSystem::PrefsManager;

void SkinUnlockViewController::Describe(engine::TypeDescription<SkinUnlockViewController>& type) {
    type.Inherit<UIController<SkinUnlockView>>();
}

void SkinUnlockViewController::Init() {
    UIController::Init();
    // With no view, no button is wired, so a press can never reach PressUnlock or Decline, which
    // use the view unchecked.
    if (!view) {
        return;
    }
    OnPress(view->ContinueBtn(), this, "continueBtn",
            [](SkinUnlockViewController& controller) { controller.Decline(); });
    OnPress(view->UnlockBtn(), this, "unlockBtn",
            [](SkinUnlockViewController& controller) { controller.PressUnlock(); });
}

void SkinUnlockViewController::SubscribeToGameEvents() {
    UIController::SubscribeToGameEvents();
    // The lambda holds a bare this, so the subscription is tied to the controller's lifetime.
    GameEvents::Receive<GameEvents::NewUnlock>()
        .Subscribe([this](const GameEvents::NewUnlock& evnt) { ShowToast(evnt.skin); })
        .AddTo(this);
}

void SkinUnlockViewController::ShowToast(bool skin) {
    // Cleared before each offer because OffersSkin tests only the trick index: one left from a
    // trick would give the next skin offer the trick's placement and reward.
    unlockedSkinIndex = -1;
    unlockedCharIndex = -1;
    unlockedTrickIndex = -1;
    if (!view) {
        return;
    }
    view->Show();
    // One flag drives both parts. While it is false the item is free, so there is no advert icon
    // and no way to go on without it; GrantReward sets it, so later offers show both.
    const bool needsVideo = PrefsManager::ShowSkinAd();
    SetShown(view->AdIcon(), needsVideo);
    SetShown(view->ContinueBtn(), needsVideo);
    // An earlier offer's skater would stand in this one's place.
    RemovePreview();
    if (!(skin ? OfferSkin() : OfferTrick())) {
        view->Hide();
    }
}

bool SkinUnlockViewController::OfferSkin() {
    SetShown(view->SkinDescription(), true);
    SetShown(view->SkinName(), true);
    SetShown(view->TrickArea(), false);
    SetText(view->UnlockText(), kSkinHeadline);
    const auto skins = ConfigLibrary::GetConfigByType<SkinsConfig>();
    // A missing config ends the loop before its first pass, so the method returns false and
    // ShowToast hides the view.
    for (int c = 0; skins && c < skins->CharactersCount(); ++c) {
        const Person& character = *skins->GetCharacter(c);
        for (int s = 0; s < character.Count(); ++s) {
            const SkinData& skin = *character.GetSkin(s);
            if (skin.IsAvailable()) {
                continue;
            }
            unlockedCharIndex = c;
            unlockedSkinIndex = s;
            // An earlier offer's video request may have left the button off.
            if (engine::Button* unlock = view->UnlockBtn()) {
                unlock->SetInteractable(true);
            }
            // Being offered is enough to reveal the skin, taken or not, so the next search passes
            // over it. If character 0 has skins 0 and 1 available but not 2, this offer records 0
            // and 2 and the next one looks further on.
            skin.SetAvailable();
            SetText(view->SkinName(), skin.name);
            SetText(view->SkinDescription(), skin.description);
            if (engine::Transform* spawn = view->SpawnLocation()) {
                SpawnSkaterPreview(skin, *spawn, Name());
            }
            return true;
        }
    }
    return false;
}

bool SkinUnlockViewController::OfferTrick() {
    SetShown(view->SkinDescription(), false);
    SetShown(view->SkinName(), false);
    SetText(view->UnlockText(), kTrickHeadline);
    SetShown(view->TrickArea(), true);
    const auto tricks = ConfigLibrary::GetConfigByType<TricksConfig>();
    for (int t = 0; tricks && t < tricks->Count(); ++t) {
        const TrickData& trick = *tricks->GetTrick(t);
        if (trick.IsAvailable()) {
            continue;
        }
        // From here OffersSkin is false, since the index is at least 0.
        unlockedTrickIndex = t;
        if (engine::Button* unlock = view->UnlockBtn()) {
            unlock->SetInteractable(true);
        }
        trick.SetAvailable();
        SetText(view->TrickName(), trick.name);
        if (engine::Image* icon = view->TrickIcon()) {
            icon->SetSprite(trick.unlockedIcon);
        }
        return true;
    }
    return false;
}

void SkinUnlockViewController::RemovePreview() {
    if (engine::Transform* spawn = view->SpawnLocation()) {
        // The destruction must be immediate: a deferred one would leave the child count unchanged
        // and the loop would never end.
        while (spawn->ChildCount() > 0) {
            engine::DestroyImmediate(spawn->GetChild(0)->GetGameObject());
        }
    }
}

void SkinUnlockViewController::PressUnlock() {
    if (!PrefsManager::ShowSkinAd()) {
        GrantReward();
        return;
    }
    // Off before the request goes out, so a second press cannot start another video; the next
    // offer turns it on again.
    if (engine::Button* unlock = view->UnlockBtn()) {
        unlock->SetInteractable(false);
    }
    engine::AdShowRequest request;
    request.placement = Placement();
    request.eventParameters = OfferParameters();
    // The unlock button stays off if the video cannot be shown: the player goes on without the
    // item through the continue button.
    const engine::Handle<SkinUnlockViewController> self(this);
    // The callback holds a handle rather than this, because the reward may arrive after the
    // controller is gone; it is then skipped.
    request.onRewardReceived = [self](const engine::AdReward&) {
        if (SkinUnlockViewController* controller = self.Get()) {
            controller->GrantReward();
        }
    };
    // Has to come before the request is moved into the ad kit below.
    StopClockWhileShown(request);
    // The item's indices follow the placement, as they do in the end event. For skin 2 of
    // character 0 that is "SkinUnlock", Character 0 and Skin 2.
    engine::EventParameters start{{"RV Start", Placement()}};
    for (const auto& [key, value] : OfferParameters()) {
        start.Set(key, value);
    }
    auto& adKit = engine::World::Current().Service<engine::AdKit>();
    adKit.TrackRewardedVideoStart(std::move(start));
    adKit.ShowRewardedVideo(std::move(request), -1);
}

void SkinUnlockViewController::GrantReward() {
    // The reward can come while the advert still has the clock stopped.
    engine::Time::SetTimeScale(1.0f);
    PrefsManager::SetShowSkinAd(true);
    PrefsManager::SetSkinUnlockProgress(0.0f);
    if (OffersSkin()) {
        const auto skins = ConfigLibrary::GetConfigByType<SkinsConfig>();
        // Each lookup is checked for null, so indices that match no item unlock nothing, yet the
        // screen still closes.
        const Person* character = skins ? skins->GetCharacter(unlockedCharIndex) : nullptr;
        if (const SkinData* skin = character ? character->GetSkin(unlockedSkinIndex) : nullptr) {
            skin->Unlock();
        }
    } else if (const auto tricks = ConfigLibrary::GetConfigByType<TricksConfig>()) {
        if (const TrickData* trick = tricks->GetTrick(unlockedTrickIndex)) {
            trick->Unlock();
        }
    }
    engine::EventParameters end{{"RV End", Placement()}};
    for (const auto& [key, value] : OfferParameters()) {
        end.Set(key, value);
    }
    engine::World::Current().Service<engine::AdKit>().TrackRewardedVideoEnd(std::move(end));
    view->Hide();
}

void SkinUnlockViewController::Decline() {
    view->Hide();
    // The item stays revealed, as the offer already marked it available; only the progress starts
    // again.
    PrefsManager::SetSkinUnlockProgress(0.0f);
}

const char* SkinUnlockViewController::Placement() const {
    return OffersSkin() ? "SkinUnlock" : "TrickUnlock";
}

engine::EventParameters SkinUnlockViewController::OfferParameters() const {
    if (OffersSkin()) {
        return {{"Character", unlockedCharIndex}, {"Skin", unlockedSkinIndex}};
    }
    return {{"Trick", unlockedTrickIndex}};
}
