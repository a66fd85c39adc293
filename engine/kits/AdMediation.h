#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/kits/AdBehaviour.h"
#include "engine/kits/AdEvents.h"
#include "engine/kits/AdNotifications.h"
#include "engine/kits/BannerState.h"
#include "engine/kits/ShowingAd.h"
#include "engine/rx/Subject.h"

namespace engine {

class KitSettings;
class MainThreadDispatcher;
class World;

// Stand-in for the ad mediation SDK of one world: initialisation, banners, interstitials and
// rewarded videos by ad unit id, remote variables and the user-consent flag. Adverts load and
// show on the world's unscaled clock, as set by each format's AdBehaviour; one full-screen
// advert shows at a time. Notifications are delivered on the world's thread.
class AdMediation {
  public:
    explicit AdMediation(World& world);

    // Overrides the SDK key of the settings file.
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    // Completes in the next frame, then raises OnSdkInitialized; needs an SDK key.
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    Observable<AdSdkInitialized> OnSdkInitialized() const { return sdkInitialized_.AsObservable(); }
    // Logs each load, show and notification as info.
    void SetVerboseLogging(bool verbose) { verbose_ = verbose; }
    bool VerboseLogging() const { return verbose_; }

    void SetHasUserConsent(bool consent) { hasUserConsent_ = consent; }
    bool HasUserConsent() const { return hasUserConsent_; }

    // The remote variable's value from the settings file; defaultValue while the SDK is not
    // initialised or when the variable is not set.
    std::string GetRemoteVariable(std::string_view key, std::string_view defaultValue) const;

    // Banners are ready when created and need the SDK initialised.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    const std::vector<BannerState>& Banners() const { return banners_; }
    // Null when no banner has that id.
    const BannerState* FindBanner(std::string_view adUnitId) const;

    // A load of an ad unit that is loading or ready does nothing. Shows notify displayed (or
    // display failed) at once, and hidden after the show time.
    void LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const {
        return IsReady(AdFormat::Interstitial, adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId, std::string placement = {}) {
        Show(AdFormat::Interstitial, adUnitId, std::move(placement));
    }
    void LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const {
        return IsReady(AdFormat::Rewarded, adUnitId);
    }
    void ShowRewardedAd(const std::string& adUnitId, std::string placement = {}) {
        Show(AdFormat::Rewarded, adUnitId, std::move(placement));
    }
    const AdNotifications& Interstitials() const { return interstitials_; }
    const AdNotifications& RewardedAds() const { return rewarded_; }

    // Applies to loads and shows that start afterwards.
    void SetBehaviour(AdFormat format, const AdBehaviour& behaviour);
    const AdBehaviour& Behaviour(AdFormat format) const;

    // The overlay state for the front end: a full-screen advert is on screen.
    bool IsShowingAd() const { return showing_.has_value(); }
    std::optional<ShowingAd> Showing() const;
    // The player tapped the advert on screen.
    void ClickShowingAd();
    // The player closed the advert before its end: it hides at once, and a rewarded video
    // grants no reward.
    void CloseShowingAd();

  private:
    enum class LoadPhase { Loading, Ready };
    struct AdUnit {
        LoadPhase phase = LoadPhase::Loading;
        double readyAt = 0.0;
        bool fails = false;
    };
    struct ActiveShow {
        AdInfo ad;
        double endsAt = 0.0;
        bool grantReward = false;
        AdReward reward;
    };
    using AdUnitKey = std::pair<AdFormat, std::string>;

    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, std::string placement);
    void Update();
    void CompleteLoad(const AdUnitKey& key);
    void EndShow();
    AdNotifications& NotificationsOf(AdFormat format);
    // The banner for an operation that needs it created; null, with a warning, before.
    BannerState* CreatedBanner(std::string_view adUnitId, std::string_view operation);
    void FailLoad(AdFormat format, const std::string& adUnitId, AdErrorCode code,
                  std::string message);
    void FailDisplay(AdFormat format, const std::string& adUnitId, AdErrorCode code,
                     std::string message);
    void Trace(std::string_view message) const;

    World& world_;
    KitSettings& settings_;
    MainThreadDispatcher& dispatcher_;
    std::optional<std::string> sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    bool verbose_ = false;
    bool hasUserConsent_ = false;
    Subject<AdSdkInitialized> sdkInitialized_;
    std::vector<BannerState> banners_;
    std::map<AdUnitKey, AdUnit> adUnits_;
    std::optional<ActiveShow> showing_;
    std::array<AdBehaviour, 3> behaviours_;
    AdNotifications interstitials_;
    AdNotifications rewarded_;
    Subscription frameHook_;
};

}  // namespace engine
