/*
 * Sets up and runs the facade's own adverts and hands remote variables to their listeners.
 * InitializeAdData drives the set-up: it announces the variables, creates the banner, connects
 * handlers to the kit's interstitial and rewarded notifications and asks for the first adverts.
 * From then on the notifications keep the cycle going: a failed load is tried again after a delay,
 * and an advert that closes or fails to display leads to the next load. Results go out through the
 * subjects in the world's state. The ad unit ids must be chosen before the set-up, since the loads
 * and the handlers' filters read idsToUse.
 */
#include <algorithm>

#include "engine/kits/AdMediation.h"
#include "engine/loop/Routine.h"
#include "engine/loop/World.h"
#include "services/SDKInitializer.h"
#include "services/SDKInitializerState.h"

namespace VarnLibrary {
namespace {

engine::AdMediation& Mediation() {
    return engine::World::Current().Service<engine::AdMediation>();
}

AdUnitFailure ToFailure(const engine::AdError& error) {
    return {error.adUnitId, static_cast<int>(error.code)};
}

}  // namespace

void SDKInitializer::InitializeAdData() {
    // The variables go first, so listeners have their values before the first advert is requested.
    RetrieveRemoteVariables();
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    Mediation().SetVerboseLogging(settings.verboseLogging);
    // Raised last: by now the variables are announced and the first loads have been asked for.
    State().onAdsReady.OnNext({});
}

void SDKInitializer::RetrieveRemoteVariables() {
    for (const std::string& key : settings.variableKeys) {
        if (std::optional<std::string> value = TryGetRemoteVariable(key)) {
            // Copied: a listener may add another listener.
            const std::vector<VariableListenerEntry> listeners = variableListeners;
            for (const VariableListenerEntry& entry : listeners) {
                // The handle is tested before each call, so an owner destroyed partway through the
                // announcement, even by another listener, is skipped.
                if (entry.owner) {
                    entry.listener(key, *value);
                }
            }
        }
    }
    // From here on AddVariableListener reads the variables for a new listener itself instead of
    // storing it.
    remoteVariablesEventSent = true;
}

std::optional<std::string> SDKInitializer::TryGetRemoteVariable(std::string_view key) const {
    const engine::AdMediation& mediation = Mediation();
    if (!mediation.IsInitialized()) {
        return std::nullopt;
    }
    return mediation.GetRemoteVariable(key, "");
}

void SDKInitializer::AddVariableListener(engine::Component* owner, VariableListener listener) {
    // After the announcement the listener is called on the spot, once for each key, and is not
    // kept. Before it, the listener is stored and RetrieveRemoteVariables calls it later.
    if (remoteVariablesEventSent) {
        for (const std::string& key : settings.variableKeys) {
            if (std::optional<std::string> value = TryGetRemoteVariable(key)) {
                listener(key, *value);
            }
        }
        return;
    }
    // Clears the owner's earlier entry and, in the same pass, the entries whose owner no longer
    // exists.
    std::erase_if(variableListeners, [owner](const VariableListenerEntry& entry) {
        return !entry.owner || entry.owner.Get() == owner;
    });
    variableListeners.push_back({owner, std::move(listener)});
}

void SDKInitializer::InitializeBannerAds() {
    if (!settings.initializeBanners) {
        return;
    }
    engine::AdMediation& mediation = Mediation();
    mediation.CreateBanner(idsToUse.bannerAdUnitId, settings.bannerPosition);
    mediation.SetBannerBackgroundColor(idsToUse.bannerAdUnitId, settings.bannerBgColor);
    ShowBannerAds();
}

void SDKInitializer::ShowBannerAds() {
    if (settings.initializeBanners) {
        // The id is read when the operation runs, not when it is requested, because the ids are
        // chosen only once the ad SDK is ready.
        WhenAdsInitialized([this] { Mediation().ShowBanner(idsToUse.bannerAdUnitId); });
    }
}

void SDKInitializer::HideBannerAds() {
    WhenAdsInitialized([this] { Mediation().HideBanner(idsToUse.bannerAdUnitId); });
}

void SDKInitializer::WhenAdsInitialized(std::function<void()> operation) {
    engine::AdMediation& mediation = Mediation();
    if (mediation.IsInitialized()) {
        operation();
        return;
    }
    // First limits the wait to one notification, so the operation runs once. AddTo ties the wait
    // to the facade, which the banner operations capture.
    mediation.OnSdkInitialized()
        .First()
        .Subscribe(
            [operation = std::move(operation)](const engine::AdSdkInitialized&) { operation(); })
        .AddTo(this);
}

void SDKInitializer::InitializeInterstitialAds() {
    const engine::AdNotifications& notifications = Mediation().Interstitials();
    // The notifications carry an ad unit id, and other units' adverts are ignored. The id is
    // compared through this as each notification arrives, so the handlers hold no copy of it.
    const auto ours = [this](const std::string& adUnitId) {
        return adUnitId == idsToUse.interstitialAdUnitId;
    };
    interstitialHandlers.clear();
    interstitialHandlers.push_back(
        notifications.LoadFailed().Subscribe([this, ours](const engine::AdError& error) {
            if (ours(error.adUnitId)) {
                // If the repeated load fails too, its failure arrives here again and starts
                // another wait, so tries go on with kLoadRetrySeconds (3 seconds) before each one
                // until a load succeeds.
                StartRoutine(LoadAgainLater(engine::AdFormat::Interstitial));
            }
        }));
    interstitialHandlers.push_back(
        notifications.DisplayFailed().Subscribe([this, ours](const engine::AdError& error) {
            if (ours(error.adUnitId)) {
                // The next advert is requested before the listeners are told, so the request does
                // not depend on what they do.
                LoadInterstitial();
                State().onInterstitialFailed.OnNext(ToFailure(error));
            }
        }));
    interstitialHandlers.push_back(
        notifications.Hidden().Subscribe([this, ours](const engine::AdInfo& ad) {
            if (ours(ad.adUnitId)) {
                LoadInterstitial();
                State().onInterstitialDone.OnNext({ad.adUnitId});
            }
        }));
    // Asked for only after the handlers are connected, so a failure of this first load is heard
    // and retried.
    LoadInterstitial();
}

void SDKInitializer::InitializeRewardedAds() {
    const engine::AdNotifications& notifications = Mediation().RewardedAds();
    const auto ours = [this](const std::string& adUnitId) {
        return adUnitId == idsToUse.rewardedAdUnitId;
    };
    // Builds a handler that filters by ad unit and passes the event on. The subject is held by
    // reference, which works because it lives in the world's state and not in this call.
    const auto raise = [ours](engine::Subject<AdUnitEvent>& subject) {
        return [ours, &subject](const engine::AdInfo& ad) {
            if (ours(ad.adUnitId)) {
                subject.OnNext({ad.adUnitId});
            }
        };
    };
    SDKInitializerState& state = State();
    rewardedHandlers.clear();
    rewardedHandlers.push_back(
        notifications.LoadFailed().Subscribe([this, ours](const engine::AdError& error) {
            if (ours(error.adUnitId)) {
                StartRoutine(LoadAgainLater(engine::AdFormat::Rewarded));
            }
        }));
    rewardedHandlers.push_back(
        notifications.DisplayFailed().Subscribe([this, ours](const engine::AdError& error) {
            if (ours(error.adUnitId)) {
                LoadRewardedAd();
                State().onRewardFailed.OnNext(ToFailure(error));
            }
        }));
    rewardedHandlers.push_back(
        notifications.Displayed().Subscribe(raise(state.onRewardedAdDisplayed)));
    rewardedHandlers.push_back(notifications.Clicked().Subscribe(raise(state.onRewardedAdClicked)));
    rewardedHandlers.push_back(
        notifications.Hidden().Subscribe([this, ours](const engine::AdInfo& ad) {
            if (ours(ad.adUnitId)) {
                // Here the listeners hear of the dismissal before the next load is requested, the
                // reverse of the interstitial order.
                State().onRewardedAdDismissed.OnNext({ad.adUnitId});
                LoadRewardedAd();
            }
        }));
    // The reward comes from its own notification. Closing the advert raises only the dismissal, so
    // a dismissal alone does not mean that a reward was earned.
    rewardedHandlers.push_back(
        notifications.RewardReceived().Subscribe([ours](const engine::AdRewardReceived& received) {
            if (ours(received.ad.adUnitId)) {
                State().onRewardDone.OnNext({received.ad.adUnitId, received.reward});
            }
        }));
    LoadRewardedAd();
}

void SDKInitializer::LoadInterstitial() {
    Mediation().LoadInterstitial(idsToUse.interstitialAdUnitId);
}

void SDKInitializer::LoadRewardedAd() {
    Mediation().LoadRewardedAd(idsToUse.rewardedAdUnitId);
}

// On real time: adverts load while the game clock is stopped.
engine::Routine SDKInitializer::LoadAgainLater(engine::AdFormat format) {
    co_await engine::WaitSecondsRealtime{kLoadRetrySeconds};
    if (format == engine::AdFormat::Rewarded) {
        LoadRewardedAd();
    } else {
        LoadInterstitial();
    }
}

bool SDKInitializer::ShowInterstitial() {
    engine::AdMediation& mediation = Mediation();
    const std::string& adUnitId = idsToUse.interstitialAdUnitId;
    if (!mediation.IsInterstitialReady(adUnitId)) {
        return false;
    }
    // Raised before the kit is asked to show the advert, so listeners hear the start ahead of
    // anything the showing itself brings about.
    State().onInterstitialStart.OnNext({adUnitId});
    mediation.ShowInterstitial(adUnitId);
    return true;
}

bool SDKInitializer::ShowRewardedAd() {
    engine::AdMediation& mediation = Mediation();
    const std::string& adUnitId = idsToUse.rewardedAdUnitId;
    if (!mediation.IsRewardedAdReady(adUnitId)) {
        return false;
    }
    // As with the interstitial, the start is announced first, and only when an advert is ready.
    State().onRewardedAdStart.OnNext({adUnitId});
    mediation.ShowRewardedAd(adUnitId);
    return true;
}

}  // namespace VarnLibrary
