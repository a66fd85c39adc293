/*
 * Starts the advert, social, attribution and analytics services and sends each one's waiting
 * events once it can take them. Awake makes one facade the shared instance, reads the kit settings
 * and, with adverts on, starts the ad mediation; OnAdKitInitialized then chooses the platform's
 * values and starts the other services. The instance handle and the social notification live in
 * SDKInitializerState, a World service, so static callbacks can reach them without a facade. The
 * kit settings must be read before the platform's values are chosen, and those before attribution
 * starts, because each step uses what the one before it stored.
 */
#include "services/SDKInitializer.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/kits/AdMediation.h"
#include "engine/kits/AppAnalytics.h"
#include "engine/kits/AttributionService.h"
#include "engine/kits/GameAnalytics.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/SocialSdk.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/render/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/RetentionEvents.h"
#include "services/SDKInitializerState.h"
#include "services/UtcClock.h"
#include "services/UtcTimeText.h"

namespace VarnLibrary {
namespace {

template <class T>
T& Service() {
    return engine::World::Current().Service<T>();
}

AdIds ToAdIds(const engine::AdUnitIds& units) {
    // The order has to match the members of AdIds: all three are strings, so a swapped pair would
    // still compile.
    return {units.banner, units.interstitial, units.rewarded};
}

// A field of the facade's settings, authored by name.
template <class V>
void Setting(engine::TypeDescription<SDKInitializer>& type, std::string name,
             V SDKInitializerSettings::*member) {
    type.Property(
        std::move(name),
        [member](const SDKInitializer& facade) { return facade.Settings().*member; },
        [member](SDKInitializer& facade, V value) {
            // Changes one member on a copy and hands the whole set to SetSettings, so the other
            // settings keep their values.
            SDKInitializerSettings settings = facade.Settings();
            settings.*member = std::move(value);
            facade.SetSettings(std::move(settings));
        });
}

}  // namespace

void SDKInitializer::Describe(engine::TypeDescription<SDKInitializer>& type) {
    Setting(type, "dontDestroy", &SDKInitializerSettings::dontDestroy);
    Setting(type, "initializeAds", &SDKInitializerSettings::initializeAds);
    Setting(type, "verboseLogging", &SDKInitializerSettings::verboseLogging);
    Setting(type, "variableKeys", &SDKInitializerSettings::variableKeys);
    Setting(type, "initializeBanners", &SDKInitializerSettings::initializeBanners);
    Setting(type, "bannerPosition", &SDKInitializerSettings::bannerPosition);
    Setting(type, "bannerBgColor", &SDKInitializerSettings::bannerBgColor);
    Setting(type, "initializeSocial", &SDKInitializerSettings::initializeSocial);
    Setting(type, "initializeAppAnalytics", &SDKInitializerSettings::initializeAppAnalytics);
    Setting(type, "initializeAttribution", &SDKInitializerSettings::initializeAttribution);
    Setting(type, "attributionEnvironment", &SDKInitializerSettings::attributionEnvironment);
    Setting(type, "initializeGameStats", &SDKInitializerSettings::initializeGameStats);
}

void SDKInitializer::EventsSubscription() {
    State();
}

SDKInitializerState& SDKInitializer::State() {
    return Service<SDKInitializerState>();
}

bool SDKInitializer::UsesIosValues() {
    // Every platform other than iPhonePlayer gets the Android values.
    return engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer;
}

SDKInitializer* SDKInitializer::Instance() {
    // Null before a facade has woken and after the current one is destroyed, so callers have to
    // check.
    return State().instance.Get();
}

void SDKInitializer::Awake() {
    SDKInitializerState& state = State();
    // The first facade stays the instance. The return keeps a duplicate from reading the settings
    // or starting the mediation again before its object goes.
    if (state.instance && state.instance.Get() != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    state.instance = this;
    if (settings.dontDestroy) {
        engine::DontDestroyOnLoad(GetGameObject());
    }
    // Comes first because the mediation key and the platform's values used below are filled in
    // here.
    ReadKitSettings();
    // Stored before attribution can start, since the retention event is worked out from this date.
    StoreFirstSessionDate();
    // A service may already be running when this facade wakes, so events waiting for it can go out
    // now instead of at a start-up step.
    FlushStartedServices();
    if (settings.initializeAds) {
        auto& mediation = Service<engine::AdMediation>();
        // With the mediation already running there is no initialisation to wait for, so the advert
        // set-up is done here.
        if (mediation.IsInitialized()) {
            ChoosePlatformValues();
            InitializeAdData();
        } else {
            // The ad kit's initialised notification continues the start-up.
            mediation.SetSdkKey(devKey);
            mediation.InitializeSdk();
        }
    }
}

void SDKInitializer::OnDestroy() {
    interstitialHandlers.clear();
    rewardedHandlers.clear();
    SDKInitializerState& state = State();
    // A duplicate destroyed by Awake also ends up here and must not clear the handle to the real
    // instance.
    if (state.instance.Get() == this) {
        state.instance.Reset();
    }
}

void SDKInitializer::ReadKitSettings() {
    auto& kitSettings = Service<engine::KitSettings>();
    const engine::AdMediationSettings& mediation = kitSettings.AdMediation();
    devKey = mediation.sdkKey;
    iosIds = ToAdIds(mediation.iosAdUnits);
    androidIds = ToAdIds(mediation.androidAdUnits);
    const engine::AttributionSettings& attribution = kitSettings.Attribution();
    androidAppToken = attribution.androidAppToken;
    iosAppToken = attribution.iosAppToken;
    // Emptied first, so reading the settings again does not list each event twice.
    attributionEvents.clear();
    for (const engine::AttributionEventToken& token : attribution.events) {
        attributionEvents.push_back({token.name, token.iosToken, token.androidToken});
    }
    if (settings.initializeAttribution && attributionEvents.empty()) {
        engine::Log::Error(fmt::format("SDKInitializer: '{}' lists no attribution events "
                                       "(attribution/events); every attribution event is dropped",
                                       kitSettings.Source().string()),
                           Name());
    }
}

void SDKInitializer::StoreFirstSessionDate() const {
    // Written once and then kept. Overwriting it on each launch would hold the elapsed time near
    // zero, and no retention threshold would be reached.
    if (!engine::PlayerPrefs::HasKey(kFirstSessionDateKey)) {
        engine::PlayerPrefs::SetString(kFirstSessionDateKey,
                                       FormatUtcTime(Service<UtcClock>().Now()));
    }
}

void SDKInitializer::OnAdKitInitialized() {
    // Must precede InitializeSDKs, which passes the chosen app token to the attribution service.
    ChoosePlatformValues();
    if (settings.initializeAds) {
        InitializeAdData();
    }
    InitializeSDKs();
}

void SDKInitializer::ChoosePlatformValues() {
    idsToUse = UsesIosValues() ? iosIds : androidIds;
    attributionAppToken = UsesIosValues() ? iosAppToken : androidAppToken;
}

void SDKInitializer::InitializeSDKs() {
    if (settings.initializeSocial) {
        InitializeSocial();
    }
    // Skipping a service that is already started also keeps its retention event from being sent
    // again. Whether attribution is wanted at all is checked inside InitializeAttribution.
    if (!Service<engine::AttributionService>().IsStarted()) {
        InitializeAttribution();
    }
    if (settings.initializeAppAnalytics) {
        InitializeAppAnalytics();
    }
    if (settings.initializeGameStats) {
        InitGameStats();
    }
}

void SDKInitializer::InitializeSocial() {
    auto& social = Service<engine::SocialSdk>();
    // No completion is needed here, so the same steps as in SocialInitCallback run at once.
    if (social.IsInitialized()) {
        social.ActivateApp();
        State().onSocialInitialized.OnNext({});
        FlushSocial();
        return;
    }
    // Static, as the completion may come after this facade is gone.
    social.Initialize(&SDKInitializer::SocialInitCallback);
}

void SDKInitializer::SocialInitCallback() {
    auto& social = Service<engine::SocialSdk>();
    // Completion alone does not mean success, so the SDK's own state decides whether the queue may
    // be sent.
    if (!social.IsInitialized()) {
        engine::Log::Error(
            "SDKInitializer: the social SDK failed to initialise; social events stay queued");
        return;
    }
    social.ActivateApp();
    State().onSocialInitialized.OnNext({});
    FlushSocial();
}

void SDKInitializer::InitializeAttribution() {
    if (!settings.initializeAttribution) {
        return;
    }
    const engine::AttributionConfig config{attributionAppToken, settings.attributionEnvironment,
                                           engine::AttributionLogLevel::Info, true};
    // A failed start returns before the flush, and so before the retention event as well.
    if (!Service<engine::AttributionService>().Start(config)) {
        return;  // the service said why; its events stay queued
    }
    // Events sent earlier go out before the retention event of this start.
    FlushAttribution();
    TrackRetentionEvents();
}

void SDKInitializer::TrackRetentionEvents() {
    if (!engine::PlayerPrefs::HasKey(kFirstSessionDateKey)) {
        return;  // a first launch only now: no day has passed
    }
    const std::string text = engine::PlayerPrefs::GetString(kFirstSessionDateKey);
    // The stored text may not parse; the result is then empty, and the error names both the text
    // and its key.
    const std::optional<std::chrono::sys_seconds> firstLaunch = ParseUtcTime(text);
    if (!firstLaunch) {
        engine::Log::Error(fmt::format("SDKInitializer: the first-launch date \"{}\" under \"{}\" "
                                       "is not an ISO 8601 UTC time such as "
                                       "\"2024-05-01T09:30:00Z\"; no retention event is sent",
                                       text, kFirstSessionDateKey),
                           Name());
        return;
    }
    // Rounds down to whole hours, so 71 hours 59 minutes count as 71 and give "d1_retained", not
    // "d3_retained". A first launch in the future gives a negative count, which reaches no
    // threshold.
    const auto elapsed =
        std::chrono::floor<std::chrono::hours>(Service<UtcClock>().Now() - *firstLaunch);
    // At most one event goes out per start, for the highest threshold reached: five days give
    // "d3_retained" alone.
    if (const std::optional<std::string_view> event = RetentionEventFor(elapsed)) {
        SendEventAttribution(*event);
    }
}

void SDKInitializer::InitializeAppAnalytics() {
    // Handed to the main thread, so the queue is only ever touched there.
    Service<engine::AppAnalytics>().CheckAndFixDependenciesAsync().ContinueWithOnMainThread(
        &SDKInitializer::OnAppAnalyticsDependencies);
}

void SDKInitializer::OnAppAnalyticsDependencies(engine::DependencyStatus status) {
    // Returning here leaves the default instance uncreated, so FlushStartedServices does not take
    // the service as ready either.
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Error(
            fmt::format("SDKInitializer: could not resolve all app analytics "
                        "dependencies: {}; app analytics events stay queued",
                        engine::ToString(status)));
        return;
    }
    // The instance has to exist before the queue is flushed into it.
    Service<engine::AppAnalytics>().CreateDefaultInstance();
    FlushAppAnalytics();
}

void SDKInitializer::InitGameStats() {
    Service<engine::GameAnalytics>().Initialize();
    // Follows directly, as this service's start has no completion callback here.
    FlushGameStats();
}

void SDKInitializer::FlushStartedServices() {
    // Each service is tested on its own, so one that has not started keeps its queue without
    // holding up the others.
    if (Service<engine::SocialSdk>().IsInitialized()) {
        FlushSocial();
    }
    if (Service<engine::AppAnalytics>().HasDefaultInstance()) {
        FlushAppAnalytics();
    }
    if (Service<engine::AttributionService>().IsStarted()) {
        FlushAttribution();
    }
    if (Service<engine::GameAnalytics>().IsInitialized()) {
        FlushGameStats();
    }
}

bool SDKInitializer::HasConsent() const {
    // Asked of the mediation on each call and not stored here, so the answer does not go stale in
    // the facade.
    return Service<engine::AdMediation>().HasUserConsent();
}

}  // namespace VarnLibrary
