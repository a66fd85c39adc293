/*
 * Keeps an interstitial and a rewarded video loading over the world's AdMediation service and runs
 * one show at a time. Show stores the request in active_, and the mediation's notifications then
 * drive its callbacks until a hidden or failed notification clears it and loads the next advert.
 * Failed loads set a retry time per format, which Update checks in the Kits frame phase. Banner
 * calls pass straight through with the platform's ad unit id.
 */
#include "engine/kits/AdKit.h"

#include <utility>

#include "engine/kits/AdMediation.h"
#include "engine/loop/World.h"
#include "engine/render/Application.h"

namespace engine {

AdKit::AdKit(World& world)
    : world_(world),
      settings_(world.Service<KitSettings>()),
      mediation_(world.Service<AdMediation>()) {
    // The callbacks capture this, so their handles are members and end with the kit. Start runs
    // before the kit's own notification, so its observers find IsInitialized true and the first
    // loads requested.
    subscriptions_.push_back(
        mediation_.OnSdkInitialized().Subscribe([this](const AdSdkInitialized&) {
            Start();
            initializedSubject_.OnNext({});
        }));
    Subscribe(AdFormat::Interstitial);
    Subscribe(AdFormat::Rewarded);
    frameHook_ = world.AddFrameHook(FramePhase::Kits, [this] { Update(); });
    // Covers an SDK that was ready before the kit subscribed, for which the notification above
    // cannot be counted on.
    if (mediation_.IsInitialized()) {
        Start();
    }
}

const AdUnitIds& AdKit::AdUnits() const {
    const AdMediationSettings& mediation = settings_.AdMediation();
    return Application::Platform() == RuntimePlatform::IPhonePlayer ? mediation.iosAdUnits
                                                                    : mediation.androidAdUnits;
}

void AdKit::CreateBanner(BannerPosition position) {
    mediation_.CreateBanner(AdUnits().banner, position);
}

void AdKit::ShowBanner() {
    mediation_.ShowBanner(AdUnits().banner);
}

void AdKit::HideBanner() {
    mediation_.HideBanner(AdUnits().banner);
}

bool AdKit::IsBannerVisible() const {
    const BannerState* banner = mediation_.FindBanner(AdUnits().banner);
    return banner && banner->visible;
}

void AdKit::LoadInterstitial() {
    Load(AdFormat::Interstitial);
}

bool AdKit::IsInterstitialReady() const {
    return mediation_.IsInterstitialReady(AdUnits().interstitial);
}

void AdKit::ShowInterstitial(AdShowRequest request, int level) {
    Show(AdFormat::Interstitial, std::move(request), level);
}

void AdKit::LoadRewardedVideo() {
    Load(AdFormat::Rewarded);
}

bool AdKit::IsRewardedVideoReady() const {
    return mediation_.IsRewardedAdReady(AdUnits().rewarded);
}

void AdKit::ShowRewardedVideo(AdShowRequest request, int level) {
    Show(AdFormat::Rewarded, std::move(request), level);
}

void AdKit::TrackRewardedVideoStart(EventParameters parameters) {
    eventLogged_.OnNext({std::string(kRewardedVideoStartEvent), std::move(parameters)});
}

void AdKit::TrackRewardedVideoEnd(EventParameters parameters) {
    eventLogged_.OnNext({std::string(kRewardedVideoEndEvent), std::move(parameters)});
}

void AdKit::Start() {
    initialized_ = true;
    LoadInterstitial();
    LoadRewardedVideo();
}

void AdKit::Load(AdFormat format) {
    // Cleared before the load, so Update does not repeat it and a failure reported during the call
    // can set a new retry time.
    RetryAt(format).reset();
    if (format == AdFormat::Rewarded) {
        mediation_.LoadRewardedAd(AdUnits().rewarded);
    } else {
        mediation_.LoadInterstitial(AdUnits().interstitial);
    }
}

void AdKit::Show(AdFormat format, AdShowRequest request, int level) {
    const std::string& adUnitId = AdUnitOf(format);
    // Level 0 is a real level and replaces the request's own; -1 leaves that one, or its absence,
    // as it is.
    if (level >= 0) {
        request.level = level;
    }
    // A show lasts until its hidden or failed notification, past the end of the advert itself.
    const bool busy = active_ || mediation_.IsShowingAd();
    const bool ready =
        format == AdFormat::Rewarded ? IsRewardedVideoReady() : IsInterstitialReady();
    // A refused request hears of it at once through its own callback and leaves the running show
    // untouched. Being busy takes precedence over not being ready in the reported code.
    if (busy || !ready) {
        if (request.onFailedToDisplay) {
            request.onFailedToDisplay(AdError{
                adUnitId, format, busy ? AdErrorCode::AlreadyShowing : AdErrorCode::NotReady,
                busy ? "Another advert is showing" : "No advert is ready"});
        }
        return;
    }
    // Copied out because the request is moved into active_ on the next line.
    std::string placement = request.placement;
    // Set before the mediation is called, so that a notification raised during the call already
    // passes IsActive and reaches this request.
    active_ = ActiveShow{format, adUnitId, std::move(request)};
    if (format == AdFormat::Rewarded) {
        mediation_.ShowRewardedAd(adUnitId, std::move(placement));
    } else {
        mediation_.ShowInterstitial(adUnitId, std::move(placement));
    }
}

const std::string& AdKit::AdUnitOf(AdFormat format) const {
    return format == AdFormat::Rewarded ? AdUnits().rewarded : AdUnits().interstitial;
}

// Filters out notifications for another format or ad unit, and those that arrive when the kit has
// no show running. It also guards the handlers that dereference active_.
bool AdKit::IsActive(AdFormat format, const std::string& adUnitId) const {
    return active_ && active_->format == format && active_->adUnitId == adUnitId;
}

void AdKit::Subscribe(AdFormat format) {
    const AdNotifications& notifications =
        format == AdFormat::Rewarded ? mediation_.RewardedAds() : mediation_.Interstitials();
    subscriptions_.push_back(
        notifications.LoadFailed().Subscribe([this, format](const AdError& error) {
            // Matched by ad unit rather than by IsActive, since loads also run when nothing is
            // showing.
            if (error.adUnitId == AdUnitOf(format)) {
                OnLoadFailedNotified(error);
            }
        }));
    subscriptions_.push_back(notifications.Displayed().Subscribe([this, format](const AdInfo& ad) {
        if (IsActive(format, ad.adUnitId)) {
            OnDisplayed(ad);
        }
    }));
    subscriptions_.push_back(
        notifications.DisplayFailed().Subscribe([this, format](const AdError& error) {
            if (IsActive(format, error.adUnitId)) {
                OnShowEnded(format, false, &error);
            }
        }));
    // The reward leaves active_ in place: the show still waits for its hidden notification.
    subscriptions_.push_back(
        notifications.RewardReceived().Subscribe([this, format](const AdRewardReceived& reward) {
            if (IsActive(format, reward.ad.adUnitId) && active_->request.onRewardReceived) {
                active_->request.onRewardReceived(reward.reward);
            }
        }));
    subscriptions_.push_back(notifications.Hidden().Subscribe([this, format](const AdInfo& ad) {
        if (IsActive(format, ad.adUnitId)) {
            OnShowEnded(format, true, nullptr);
        }
    }));
    // Revenue is forwarded without the IsActive check, so it is reported whichever ad unit of the
    // format earned it.
    subscriptions_.push_back(notifications.RevenuePaid().Subscribe([this](const AdInfo& ad) {
        userAcquisition_.OnNext({std::string(kAdRevenueEvent),
                                 {{"ad_unit", ad.adUnitId},
                                  {"format", ToString(ad.format)},
                                  {"placement", ad.placement},
                                  {"revenue", ad.revenue}}});
    }));
}

// Needs a running show; the caller checks IsActive first. The event parameters are copied, so the
// stored request stays whole for its later callbacks.
void AdKit::OnDisplayed(const AdInfo& ad) {
    const AdShowRequest& request = active_->request;
    EventParameters parameters = request.eventParameters;
    parameters.Set("placement", request.placement);
    if (request.level) {
        parameters.Set("level", *request.level);
    }
    // The callback may end the show, so the event is logged first.
    eventLogged_.OnNext({std::string(ad.format == AdFormat::Rewarded ? kRewardedVideoDisplayedEvent
                                                                     : kInterstitialDisplayedEvent),
                         std::move(parameters)});
    // Tested again because an observer of the event above may have ended the show.
    if (active_ && active_->request.onDisplayed) {
        active_->request.onDisplayed();
    }
}

// Needs a running show, and an error whenever hidden is false, because the failure callback
// dereferences it.
void AdKit::OnShowEnded(AdFormat format, bool hidden, const AdError* error) {
    // Moved out so that the callbacks outlive the reset of active_ and stay valid if one of them
    // starts another show.
    AdShowRequest request = std::move(active_->request);
    // Cleared and reloaded first, so that a callback can ask for the next advert.
    active_.reset();
    Load(format);
    if (hidden && request.onHidden) {
        request.onHidden();
    } else if (!hidden && request.onFailedToDisplay) {
        request.onFailedToDisplay(*error);
    }
}

void AdKit::OnLoadFailedNotified(const AdError& error) {
    // Loads without an id or before the SDK is ready cannot succeed by retrying; the kit
    // loads again when the SDK reports that it is initialised.
    if (error.code != AdErrorCode::MissingAdUnitId && error.code != AdErrorCode::NotInitialized) {
        // With the unscaled clock at 10.0 and a delay of 3.0, the retry falls due at 13.0. It is
        // set before observers are told, so one that loads again at once clears it through Load.
        RetryAt(error.format) = world_.GetClock().unscaledTime + kLoadRetrySeconds;
    }
    loadFailed_.OnNext(error);
}

// Returns a reference, so callers set, clear and read the format's retry time through it.
std::optional<double>& AdKit::RetryAt(AdFormat format) {
    return format == AdFormat::Rewarded ? rewardedRetryAt_ : interstitialRetryAt_;
}

void AdKit::Update() {
    // The tolerance lets a retry run in a frame whose clock falls just short of the due time,
    // instead of waiting for the next one. Unscaled time keeps retries going while the game clock
    // is stopped.
    const double now = world_.GetClock().unscaledTime + kClockTolerance;
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        if (const std::optional<double>& retryAt = RetryAt(format); retryAt && *retryAt <= now) {
            // Load clears the retry time, so each failure leads to one new attempt here, not one
            // per frame.
            Load(format);
        }
    }
}

}  // namespace engine
