#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Subscription.h"
#include "engine/kits/AdShowRequest.h"
#include "engine/kits/BannerPosition.h"
#include "engine/kits/KitAnalyticsEvent.h"
#include "engine/kits/KitSettings.h"
#include "engine/rx/Subject.h"

namespace engine {

class AdMediation;
class World;

// Stand-in for the advertising kit that the game's screens call, over the ad mediation SDK of
// the same world. It uses the settings file's ad unit ids of the running platform, loads an
// interstitial and a rewarded video once the SDK is initialised, loads the next one after each
// show and retries failed loads. Show requests call back displayed, hidden, failed to display
// and reward received. It logs its own analytics events (rewarded-video start and end, each
// display) and user-acquisition events (ad revenue) to hooks that the game forwards.
class AdKit {
  public:
    static constexpr std::string_view kRewardedVideoStartEvent = "rewarded_video_start";
    static constexpr std::string_view kRewardedVideoEndEvent = "rewarded_video_end";
    static constexpr std::string_view kInterstitialDisplayedEvent = "interstitial_displayed";
    static constexpr std::string_view kRewardedVideoDisplayedEvent = "rewarded_video_displayed";
    static constexpr std::string_view kAdRevenueEvent = "ad_revenue";
    // Real seconds before a failed load is tried again.
    static constexpr double kLoadRetrySeconds = 3.0;

    explicit AdKit(World& world);

    bool IsInitialized() const { return initialized_; }
    // Raised once the ad mediation SDK is initialised and the kit has started loading.
    Observable<AdSdkInitialized> OnInitialized() const {
        return initializedSubject_.AsObservable();
    }
    // The ad unit ids of the running platform: the iOS ids on iOS, the Android ids elsewhere.
    const AdUnitIds& AdUnits() const;

    void CreateBanner(BannerPosition position);
    void ShowBanner();
    void HideBanner();
    bool IsBannerVisible() const;

    // In the Show calls, a level of 0 or more replaces the request's level; -1 keeps it.
    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial(AdShowRequest request, int level = -1);
    void LoadRewardedVideo();
    bool IsRewardedVideoReady() const;
    void ShowRewardedVideo(AdShowRequest request, int level = -1);
    // Failed loads of the kit's interstitial and rewarded video, with the error text.
    Observable<AdError> OnLoadFailed() const { return loadFailed_.AsObservable(); }

    void TrackRewardedVideoStart(EventParameters parameters);
    void TrackRewardedVideoEnd(EventParameters parameters);
    Observable<KitAnalyticsEvent> OnEventLogged() const { return eventLogged_.AsObservable(); }
    Observable<KitAnalyticsEvent> OnUserAcquisitionEvent() const {
        return userAcquisition_.AsObservable();
    }

  private:
    struct ActiveShow {
        AdFormat format;
        std::string adUnitId;
        AdShowRequest request;
    };

    void Start();
    void Load(AdFormat format);
    void Show(AdFormat format, AdShowRequest request, int level);
    const std::string& AdUnitOf(AdFormat format) const;
    // When the failed load of the format is tried again; empty while none is due.
    std::optional<double>& RetryAt(AdFormat format);
    bool IsActive(AdFormat format, const std::string& adUnitId) const;
    void Subscribe(AdFormat format);
    void OnDisplayed(const AdInfo& ad);
    void OnShowEnded(AdFormat format, bool hidden, const AdError* error);
    void OnLoadFailedNotified(const AdError& error);
    void Update();

    World& world_;
    KitSettings& settings_;
    AdMediation& mediation_;
    bool initialized_ = false;
    std::optional<ActiveShow> active_;
    std::optional<double> interstitialRetryAt_;
    std::optional<double> rewardedRetryAt_;
    Subject<AdSdkInitialized> initializedSubject_;
    Subject<AdError> loadFailed_;
    Subject<KitAnalyticsEvent> eventLogged_;
    Subject<KitAnalyticsEvent> userAcquisition_;
    std::vector<Subscription> subscriptions_;
    Subscription frameHook_;
};

}  // namespace engine
