#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/kits/EventParameters.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "services/AdIds.h"
#include "services/AttributionEvents.h"
#include "services/SDKEvents.h"
#include "services/SDKInitializerSettings.h"

namespace engine {
enum class AdFormat;
enum class DependencyStatus;
template <class T>
class TypeDescription;
}  // namespace engine

namespace VarnLibrary {

struct EventData;
class SDKInitializerState;

// Starts and fronts the outside services: the ad mediation SDK (adverts and remote variables),
// the social SDK, app analytics, attribution and game analytics. The services start once the ad
// kit reports that it is ready; an event sent before its service can take it waits in that
// service's queue and goes out, in order, once the service has started. The first facade of a
// world is the one that counts: a later one destroys its own object. Everything the facade
// keeps beyond one facade object (queues, events, the live facade) belongs to the world.
class SDKInitializer : public engine::Component {
  public:
    using VariableListener = std::function<void(const std::string& key, const std::string& value)>;

    // The date and time of the first launch, stored by the first facade as ISO 8601 UTC text.
    static constexpr std::string_view kFirstSessionDateKey = "FirstSessionDate";
    static constexpr std::string_view kExperimentGroupKey = "ab_experiment_group";
    // Real seconds before a failed advert load is tried again.
    static constexpr float kLoadRetrySeconds = 3.0f;

    static void Describe(engine::TypeDescription<SDKInitializer>& type);

    // Connects the ad kit's analytics hooks and initialised notification to the facade; call it
    // once per world before its first scene loads (later calls change nothing).
    static void EventsSubscription();
    // The live facade of the current world; null until one has been created.
    static SDKInitializer* Instance();

    // Send the event to one service, or queue it until that service can take it.
    static void SendEventSocial(std::string_view name,
                                const engine::EventParameters& parameters = {},
                                bool sendExperimentGroup = false);
    static void SendEventAppAnalytics(std::string_view name,
                                      const engine::EventParameters& parameters = {});
    // Dropped, with an error, when the attribution table has no token for the name.
    static void SendEventAttribution(std::string_view name,
                                     const engine::EventParameters& parameters = {});
    static void SendEventGameStats(std::string_view name,
                                   const engine::EventParameters& parameters = {});

    static engine::Observable<SDKReady> OnSocialInitialized();
    static engine::Observable<SDKReady> OnAdsReady();
    static engine::Observable<AdUnitEvent> OnInterstitialStart();
    static engine::Observable<AdUnitEvent> OnInterstitialDone();
    static engine::Observable<AdUnitFailure> OnInterstitialFailed();
    static engine::Observable<AdUnitEvent> OnRewardedAdStart();
    static engine::Observable<AdUnitEvent> OnRewardedAdDisplayed();
    static engine::Observable<AdUnitEvent> OnRewardedAdClicked();
    static engine::Observable<AdUnitEvent> OnRewardedAdDismissed();
    static engine::Observable<AdUnitReward> OnRewardDone();
    static engine::Observable<AdUnitFailure> OnRewardFailed();

    // Takes effect at the creation step, so set it before the facade's object is activated.
    const SDKInitializerSettings& Settings() const { return settings; }
    void SetSettings(SDKInitializerSettings value) { settings = std::move(value); }

    // The ad unit ids of the running platform, chosen when the ad mediation SDK is ready.
    const AdIds& IdsToUse() const { return idsToUse; }

    // False, raising nothing, when no advert is ready.
    bool ShowInterstitial();
    bool ShowRewardedAd();
    void ShowBannerAds();
    void HideBannerAds();

    // Empty while the ad mediation SDK is not initialised; then the variable's value, or empty
    // text when it has none.
    std::optional<std::string> TryGetRemoteVariable(std::string_view key) const;
    // Hears every remote variable read, at once when they were already announced. The listener
    // belongs to owner and ends with it; adding again for the same owner replaces it.
    void AddVariableListener(engine::Component* owner, VariableListener listener);
    bool HasConsent() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    friend class SDKInitializerState;

    struct VariableListenerEntry {
        engine::Handle<engine::Component> owner;
        VariableListener listener;
    };

    static SDKInitializerState& State();
    // The iOS ids and tokens on iOS, the Android ones on every other platform.
    static bool UsesIosValues();

    // Start-up.
    void ReadKitSettings();
    void StoreFirstSessionDate() const;
    void OnAdKitInitialized();
    void ChoosePlatformValues();
    void InitializeSDKs();
    void InitializeSocial();
    static void SocialInitCallback();
    void InitializeAttribution();
    void TrackRetentionEvents();
    void InitializeAppAnalytics();
    static void OnAppAnalyticsDependencies(engine::DependencyStatus status);
    void InitGameStats();
    // Sends what waits for services that already run, e.g. events sent between two facades.
    void FlushStartedServices();

    // Delivery to each service: whether the event was taken (sent, or dropped for good).
    static bool TrySendSocial(const EventData& event);
    static bool TrySendAppAnalytics(const EventData& event);
    static bool TrySendAttribution(const EventData& event);
    static bool TrySendGameStats(const EventData& event);
    static void FlushSocial();
    static void FlushAppAnalytics();
    static void FlushAttribution();
    static void FlushGameStats();
    const std::string* TryGetAttributionToken(std::string_view name) const;

    // The facade's own adverts.
    void InitializeAdData();
    void RetrieveRemoteVariables();
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    engine::Routine LoadAgainLater(engine::AdFormat format);
    // Runs the banner operation now, or once the ad mediation SDK is initialised.
    void WhenAdsInitialized(std::function<void()> operation);

    SDKInitializerSettings settings;

    // From the kit settings file.
    std::string devKey;
    AdIds iosIds;
    AdIds androidIds;
    std::vector<AttributionEvents> attributionEvents;
    std::string androidAppToken;
    std::string iosAppToken;

    AdIds idsToUse;
    std::string attributionAppToken;
    bool gameStatsInitialized = false;
    bool remoteVariablesEventSent = false;
    std::vector<VariableListenerEntry> variableListeners;
    // Re-created at each advert set-up, so a repeated set-up never handles a notification twice.
    std::vector<engine::Subscription> interstitialHandlers;
    std::vector<engine::Subscription> rewardedHandlers;
};

}  // namespace VarnLibrary
