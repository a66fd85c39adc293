/*
 * Simulates a full-screen advert's life as a small state machine driven by the world's unscaled
 * clock. Load enters an ad unit in adUnits_ with a due time, Update turns due entries into ready
 * or failed ones, and Show uses up a ready entry and fills showing_. EndShow empties showing_
 * again, called by Update at the end time or by CloseShowingAd earlier. Loads and new banners are
 * refused until the callback that InitializeSdk posts has run. Handlers may call back into the
 * class, so state is settled before most notifications go out.
 */
#include "engine/kits/AdMediation.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/kits/KitSettings.h"
#include "engine/kits/MainThreadDispatcher.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {
namespace {

// The banner with that id in a const or mutable list, or null.
template <class Banners>
auto FindIn(Banners& banners, std::string_view adUnitId) -> decltype(&banners.front()) {
    // The result points into the vector, so it holds only until a banner is added; a const list
    // gives a pointer to const.
    auto found = std::find_if(banners.begin(), banners.end(), [&](const BannerState& banner) {
        return banner.adUnitId == adUnitId;
    });
    return found != banners.end() ? &*found : nullptr;
}

}  // namespace

AdMediation::AdMediation(World& world)
    : world_(world),
      settings_(world.Service<KitSettings>()),
      dispatcher_(world.Service<MainThreadDispatcher>()) {
    // frameHook_ is the last member declared, so it is destroyed before the tables and subjects
    // that Update works on.
    frameHook_ = world.AddFrameHook(FramePhase::Kits, [this] { Update(); });
}

void AdMediation::InitializeSdk() {
    if (initializing_ || initialized_) {
        return;
    }
    // A key from SetSdkKey wins even when it is empty; the settings file is read only when none
    // was set.
    const std::string& key = sdkKey_ ? *sdkKey_ : settings_.AdMediation().sdkKey;
    if (key.empty()) {
        Log::Error(fmt::format(
            "Ad mediation SDK: no SDK key; set adMediation/sdkKey in '{}'; adverts stay off",
            settings_.Source().string()));
        // Neither flag has changed here, so a later call can try again once a key is set.
        return;
    }
    // Set before posting, so that a second call made while the callback waits posts nothing.
    initializing_ = true;
    dispatcher_.Post([this] {
        initializing_ = false;
        // Set before the notification, so that its handlers can already create banners and load
        // adverts.
        initialized_ = true;
        Trace("initialised");
        sdkInitialized_.OnNext({});
    });
}

std::string AdMediation::GetRemoteVariable(std::string_view key,
                                           std::string_view defaultValue) const {
    if (!initialized_) {
        return std::string(defaultValue);
    }
    const auto& variables = settings_.AdMediation().remoteVariables;
    auto found = variables.find(std::string(key));
    return found != variables.end() ? found->second : std::string(defaultValue);
}

void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (!initialized_) {
        Log::Warning(fmt::format(
            "Ad mediation SDK: banner '{}' created before the SDK is initialised; ignored",
            adUnitId));
        return;
    }
    // Creating an existing banner moves it and keeps its colour and visibility.
    if (BannerState* banner = FindIn(banners_, adUnitId)) {
        banner->position = position;
        return;
    }
    // Growing the vector can move its elements, so pointers from FindBanner must not be kept
    // across this call.
    banners_.push_back(BannerState{adUnitId, position});
    Trace(fmt::format("banner '{}' created", adUnitId));
}

void AdMediation::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    if (BannerState* banner = CreatedBanner(adUnitId, "coloured")) {
        banner->backgroundColor = color;
    }
}

void AdMediation::ShowBanner(const std::string& adUnitId) {
    if (BannerState* banner = CreatedBanner(adUnitId, "shown")) {
        banner->visible = true;
        Trace(fmt::format("banner '{}' shown", adUnitId));
    }
}

void AdMediation::HideBanner(const std::string& adUnitId) {
    if (BannerState* banner = CreatedBanner(adUnitId, "hidden")) {
        banner->visible = false;
        Trace(fmt::format("banner '{}' hidden", adUnitId));
    }
}

const BannerState* AdMediation::FindBanner(std::string_view adUnitId) const {
    return FindIn(banners_, adUnitId);
}

// The operation is a past participle that completes the warning, as in "cannot be shown before it
// is created". Callers do nothing on null.
BannerState* AdMediation::CreatedBanner(std::string_view adUnitId, std::string_view operation) {
    if (BannerState* banner = FindIn(banners_, adUnitId)) {
        return banner;
    }
    Log::Warning(fmt::format("Ad mediation SDK: banner '{}' cannot be {} before it is created",
                             adUnitId, operation));
    return nullptr;
}

void AdMediation::SetBehaviour(AdFormat format, const AdBehaviour& behaviour) {
    // The format's enum value is the index, so it must stay below the array's size of 3.
    behaviours_[static_cast<std::size_t>(format)] = behaviour;
}

const AdBehaviour& AdMediation::Behaviour(AdFormat format) const {
    return behaviours_[static_cast<std::size_t>(format)];
}

std::optional<ShowingAd> AdMediation::Showing() const {
    if (!showing_) {
        return std::nullopt;
    }
    // Goes negative when the clock has passed the end but Update has not run yet: an end at 30.0
    // read at 30.2 gives -0.2, reported as 0.
    const double remaining = showing_->endsAt - world_.GetClock().unscaledTime;
    return ShowingAd{showing_->ad.format, showing_->ad.adUnitId, showing_->ad.placement,
                     static_cast<float>(std::max(remaining, 0.0))};
}

void AdMediation::ClickShowingAd() {
    if (showing_) {
        Trace(fmt::format("{} '{}' clicked", ToString(showing_->ad.format), showing_->ad.adUnitId));
        // Copied because a handler may close the advert, which empties showing_ while the
        // notification is still going out.
        AdInfo ad = showing_->ad;
        NotificationsOf(ad.format).clicked_.OnNext(ad);
    }
}

void AdMediation::CloseShowingAd() {
    if (showing_) {
        Trace(fmt::format("{} '{}' closed", ToString(showing_->ad.format), showing_->ad.adUnitId));
        // Cleared first, so that EndShow skips the reward and raises only the hidden notification.
        showing_->grantReward = false;
        EndShow();
    }
}

void AdMediation::Load(AdFormat format, const std::string& adUnitId) {
    if (!initialized_) {
        // Refusals are notified inside this call, while the result of an accepted load comes from
        // a later Update.
        FailLoad(format, adUnitId, AdErrorCode::NotInitialized,
                 "The ad mediation SDK is not initialised");
        return;
    }
    if (adUnitId.empty()) {
        FailLoad(format, adUnitId, AdErrorCode::MissingAdUnitId, "No ad unit id");
        return;
    }
    // Inserts only when the key is absent, so a repeated call neither restarts the wait nor
    // discards a ready advert. The format is part of the key, so one id can be loaded as both
    // formats independently.
    auto [unit, inserted] = adUnits_.try_emplace({format, adUnitId});
    if (!inserted) {
        return;
    }
    const AdBehaviour& behaviour = Behaviour(format);
    // Both values are fixed now, so a later SetBehaviour leaves this load alone. With the clock at
    // 10 and loadSeconds at 2, it is due at 12.
    unit->second.readyAt = world_.GetClock().unscaledTime + behaviour.loadSeconds;
    unit->second.fails = behaviour.failToLoad;
    Trace(fmt::format("{} '{}' loading", ToString(format), adUnitId));
}

bool AdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto found = adUnits_.find({format, adUnitId});
    return found != adUnits_.end() && found->second.phase == LoadPhase::Ready;
}

void AdMediation::Show(AdFormat format, const std::string& adUnitId, std::string placement) {
    // Tested before the entry is touched, so a show refused here leaves a ready advert ready.
    if (showing_) {
        FailDisplay(format, adUnitId, AdErrorCode::AlreadyShowing, "Another advert is showing");
        return;
    }
    if (!IsReady(format, adUnitId)) {
        FailDisplay(format, adUnitId, AdErrorCode::NotReady,
                    fmt::format("No {} is ready for ad unit '{}'", ToString(format), adUnitId));
        return;
    }
    // A shown or failed advert is used up; the next show needs a new load.
    adUnits_.erase({format, adUnitId});
    const AdBehaviour& behaviour = Behaviour(format);
    if (behaviour.failToDisplay) {
        FailDisplay(format, adUnitId, AdErrorCode::DisplayFailed, "The advert failed to display");
        return;
    }
    AdInfo ad{adUnitId, format, std::move(placement), behaviour.revenue};
    // The end time and reward are copied from the behaviour, so changing it during the show has no
    // effect. Only the rewarded format can carry a grant.
    showing_ = ActiveShow{ad, world_.GetClock().unscaledTime + behaviour.showSeconds,
                          format == AdFormat::Rewarded && behaviour.grantReward, behaviour.reward};
    Trace(fmt::format("{} '{}' displayed for '{}'", ToString(format), adUnitId, ad.placement));
    AdNotifications& notifications = NotificationsOf(format);
    // The local copy is sent, so the revenue notification stays valid even if a displayed handler
    // closes the advert.
    notifications.displayed_.OnNext(ad);
    notifications.revenuePaid_.OnNext(ad);
}

void AdMediation::Update() {
    // The tolerance lets a deadline that lies up to kClockTolerance beyond the clock count as
    // reached.
    const double now = world_.GetClock().unscaledTime + kClockTolerance;
    // Keys are collected first because completing a load can erase entries, and handlers can add
    // some, which would disturb the loop over the map.
    std::vector<AdUnitKey> due;
    for (const auto& [key, unit] : adUnits_) {
        if (unit.phase == LoadPhase::Loading && unit.readyAt <= now) {
            due.push_back(key);
        }
    }
    // Handlers may load or show, so each load completes against the current table.
    for (const AdUnitKey& key : due) {
        CompleteLoad(key);
    }
    // Checked after the loads, so an advert that a loaded handler has just started with no show
    // time ends in this same pass.
    if (showing_ && showing_->endsAt <= now) {
        EndShow();
    }
}

void AdMediation::CompleteLoad(const AdUnitKey& key) {
    auto found = adUnits_.find(key);
    if (found == adUnits_.end() || found->second.phase != LoadPhase::Loading) {
        return;
    }
    // These names refer to the caller's key, not to the map's, so they outlive the erase below.
    const auto& [format, adUnitId] = key;
    if (found->second.fails) {
        // Erased before the notification, so that a handler can load the same unit again; Load
        // would ignore a unit still in the table.
        adUnits_.erase(found);
        FailLoad(format, adUnitId, AdErrorCode::NoFill, "No fill");
        return;
    }
    // Set before the notification, so that a handler can show the advert at once. That show erases
    // the entry, so the iterator must not be used afterwards.
    found->second.phase = LoadPhase::Ready;
    Trace(fmt::format("{} '{}' loaded", ToString(format), adUnitId));
    NotificationsOf(format).loaded_.OnNext(AdInfo{adUnitId, format, {}, 0.0});
}

// Needs an advert in showing_; both callers check for one.
void AdMediation::EndShow() {
    AdNotifications& notifications = NotificationsOf(showing_->ad.format);
    // The reward comes while the advert is still on screen, as on a phone.
    if (showing_->grantReward) {
        Trace(fmt::format("rewarded '{}' granted {} {}", showing_->ad.adUnitId,
                          showing_->reward.amount, showing_->reward.label));
        notifications.rewardReceived_.OnNext(AdRewardReceived{showing_->ad, showing_->reward});
    }
    // Moved out because the hidden notification still needs it after showing_ is emptied.
    const AdInfo ad = std::move(showing_->ad);
    // Cleared before the hidden notification, so that its handlers can show the next advert.
    showing_.reset();
    Trace(fmt::format("{} '{}' hidden", ToString(ad.format), ad.adUnitId));
    notifications.hidden_.OnNext(ad);
}

// Every format except Rewarded shares the interstitial notifications.
AdNotifications& AdMediation::NotificationsOf(AdFormat format) {
    return format == AdFormat::Rewarded ? rewarded_ : interstitials_;
}

void AdMediation::FailLoad(AdFormat format, const std::string& adUnitId, AdErrorCode code,
                           std::string message) {
    Trace(fmt::format("{} '{}' failed to load: {}", ToString(format), adUnitId, message));
    NotificationsOf(format).loadFailed_.OnNext(AdError{adUnitId, format, code, std::move(message)});
}

void AdMediation::FailDisplay(AdFormat format, const std::string& adUnitId, AdErrorCode code,
                              std::string message) {
    Trace(fmt::format("{} '{}' failed to display: {}", ToString(format), adUnitId, message));
    NotificationsOf(format).displayFailed_.OnNext(
        AdError{adUnitId, format, code, std::move(message)});
}

// Callers build the message before this test, so its formatting cost is paid even when verbose
// logging is off.
void AdMediation::Trace(std::string_view message) const {
    if (verbose_) {
        Log::Info(fmt::format("Ad mediation SDK: {}", message));
    }
}

}  // namespace engine
