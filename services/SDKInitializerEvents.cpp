/*
 * Delivers events to the four analytics services and exposes the facade's own events. Each
 * SendEvent method puts its event in that service's queue in the world's state and flushes the
 * queue at once through the matching TrySend function. A TrySend function returns false while its
 * service or the facade is not ready, which leaves the event waiting, and true once the event is
 * dealt with. The Flush functions run the same queue through the same TrySend function without
 * adding an event, for use when a service has started. Because the queues belong to the world,
 * events can be sent before a facade exists.
 */
#include <exception>
#include <vector>

#include <fmt/format.h>

#include "engine/kits/AnalyticsParameter.h"
#include "engine/kits/AppAnalytics.h"
#include "engine/kits/AttributionService.h"
#include "engine/kits/GameAnalytics.h"
#include "engine/kits/SocialSdk.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "services/SDKInitializer.h"
#include "services/SDKInitializerState.h"

namespace VarnLibrary {
namespace {

template <class T>
T& Service() {
    return engine::World::Current().Service<T>();
}

// Queues the event behind those already waiting and sends what the service takes now, so an
// event never overtakes one refused before it, and a refused one goes out with the next send.
void SendOrQueue(EventQueue& queue, EventData event, bool (*trySend)(const EventData&)) {
    queue.Push(std::move(event));
    queue.Flush(trySend);
}

}  // namespace

void SDKInitializer::SendEventSocial(std::string_view name,
                                     const engine::EventParameters& parameters,
                                     bool sendExperimentGroup) {
    // The name is copied into a string because the queued event can outlast the text that the
    // caller's view points to.
    SendOrQueue(State().socialEventsToSend, {std::string(name), parameters, sendExperimentGroup},
                &TrySendSocial);
}

void SDKInitializer::SendEventAppAnalytics(std::string_view name,
                                           const engine::EventParameters& parameters) {
    SendOrQueue(State().appAnalyticsEventsToSend, {std::string(name), parameters},
                &TrySendAppAnalytics);
}

void SDKInitializer::SendEventAttribution(std::string_view name,
                                          const engine::EventParameters& parameters) {
    SendOrQueue(State().attributionEventsToSend, {std::string(name), parameters},
                &TrySendAttribution);
}

void SDKInitializer::SendEventGameStats(std::string_view name,
                                        const engine::EventParameters& parameters) {
    SendOrQueue(State().gameStatsEventsToSend, {std::string(name), parameters}, &TrySendGameStats);
}

bool SDKInitializer::TrySendSocial(const EventData& event) {
    const SDKInitializer* facade = Instance();
    auto& social = Service<engine::SocialSdk>();
    // The facade is needed as well as the service, since the experiment group is read through it.
    if (!facade || !social.IsInitialized()) {
        return false;
    }
    // Works on a copy: the group is added for this delivery only, and the queued event is const.
    engine::EventParameters parameters = event.parameters;
    if (event.sendExperimentGroup) {
        // The group is read at delivery, not when the event was sent, so an event that waited
        // carries the value known by then. While the ad mediation SDK is not initialised there is
        // no value, and the event goes out without the group.
        if (std::optional<std::string> group = facade->TryGetRemoteVariable(kExperimentGroupKey)) {
            parameters.Set(std::string(kExperimentGroupKey), std::move(*group));
        }
    }
    social.LogAppEvent(event.eventName, parameters);
    return true;
}

bool SDKInitializer::TrySendAppAnalytics(const EventData& event) {
    auto& analytics = Service<engine::AppAnalytics>();
    if (!Instance() || !analytics.HasDefaultInstance()) {
        return false;
    }
    std::vector<engine::AnalyticsParameter> parameters;
    // This service takes its parameters as text, so numbers and other values are converted first.
    for (const auto& [key, value] : event.parameters) {
        parameters.push_back({key, value.ToText()});
    }
    // An exception from the kit becomes a refusal, so it does not reach the game code that sent
    // the event. The event is tried again at the next send or flush.
    try {
        analytics.LogEvent(event.eventName, parameters);
    } catch (const std::exception& error) {
        engine::Log::Warning(fmt::format("SDKInitializer: app analytics did not take event '{}' "
                                         "({}); it stays queued",
                                         event.eventName, error.what()),
                             "SDKInitializer");
        return false;
    }
    return true;
}

bool SDKInitializer::TrySendAttribution(const EventData& event) {
    const SDKInitializer* facade = Instance();
    if (!facade) {
        return false;
    }
    // The token is looked up before asking whether the service runs, so an unknown name is dropped
    // even while the service is stopped and does not hold up the events behind it. The table
    // belongs to the facade, so without a facade nothing can be judged and the event waits.
    const std::string* token = facade->TryGetAttributionToken(event.eventName);
    if (!token) {
        engine::Log::Error(
            fmt::format("No attribution token exists for this event name: {}", event.eventName),
            facade->Name());
        return true;  // dropped for good: a later try would find no token either
    }
    auto& attribution = Service<engine::AttributionService>();
    if (!attribution.IsStarted()) {
        return false;
    }
    // The service is given the token in place of the event's name; the parameters go along as
    // callback parameters in text form.
    engine::AttributionEvent tracked(*token);
    for (const auto& [key, value] : event.parameters) {
        tracked.AddCallbackParameter(key, value.ToText());
    }
    attribution.TrackEvent(tracked);
    return true;
}

bool SDKInitializer::TrySendGameStats(const EventData& event) {
    SDKInitializer* facade = Instance();
    if (!facade) {
        return false;
    }
    auto& gameAnalytics = Service<engine::GameAnalytics>();
    // The flag remembers a yes, so the kit is asked only until it first reports that it is
    // initialised. It belongs to the facade object, so a new facade starts from false and asks
    // again.
    if (!facade->gameStatsInitialized) {
        facade->gameStatsInitialized = gameAnalytics.IsInitialized();
        if (!facade->gameStatsInitialized) {
            return false;
        }
    }
    gameAnalytics.NewDesignEvent(event.eventName, event.parameters);
    return true;
}

void SDKInitializer::FlushSocial() {
    State().socialEventsToSend.Flush(&TrySendSocial);
}

void SDKInitializer::FlushAppAnalytics() {
    State().appAnalyticsEventsToSend.Flush(&TrySendAppAnalytics);
}

void SDKInitializer::FlushAttribution() {
    State().attributionEventsToSend.Flush(&TrySendAttribution);
}

void SDKInitializer::FlushGameStats() {
    State().gameStatsEventsToSend.Flush(&TrySendGameStats);
}

// The first entry with the name wins, and the platform decides which of its two tokens is
// returned. The pointer leads into attributionEvents, so it must not be kept beyond a change to
// that list or the life of the facade.
const std::string* SDKInitializer::TryGetAttributionToken(std::string_view name) const {
    const bool ios = UsesIosValues();
    for (const AttributionEvents& entry : attributionEvents) {
        if (entry.name == name) {
            return ios ? &entry.iosToken : &entry.androidToken;
        }
    }
    return nullptr;
}

// This and the accessors below hand out the subject as an observable, for subscribing rather than
// raising. The subjects belong to the world's state, so code can subscribe before a facade exists
// and stays subscribed when one facade replaces another.
engine::Observable<SDKReady> SDKInitializer::OnSocialInitialized() {
    return State().onSocialInitialized.AsObservable();
}
engine::Observable<SDKReady> SDKInitializer::OnAdsReady() {
    return State().onAdsReady.AsObservable();
}
engine::Observable<AdUnitEvent> SDKInitializer::OnInterstitialStart() {
    return State().onInterstitialStart.AsObservable();
}
engine::Observable<AdUnitEvent> SDKInitializer::OnInterstitialDone() {
    return State().onInterstitialDone.AsObservable();
}
engine::Observable<AdUnitFailure> SDKInitializer::OnInterstitialFailed() {
    return State().onInterstitialFailed.AsObservable();
}
engine::Observable<AdUnitEvent> SDKInitializer::OnRewardedAdStart() {
    return State().onRewardedAdStart.AsObservable();
}
engine::Observable<AdUnitEvent> SDKInitializer::OnRewardedAdDisplayed() {
    return State().onRewardedAdDisplayed.AsObservable();
}
engine::Observable<AdUnitEvent> SDKInitializer::OnRewardedAdClicked() {
    return State().onRewardedAdClicked.AsObservable();
}
engine::Observable<AdUnitEvent> SDKInitializer::OnRewardedAdDismissed() {
    return State().onRewardedAdDismissed.AsObservable();
}
engine::Observable<AdUnitReward> SDKInitializer::OnRewardDone() {
    return State().onRewardDone.AsObservable();
}
engine::Observable<AdUnitFailure> SDKInitializer::OnRewardFailed() {
    return State().onRewardFailed.AsObservable();
}

}  // namespace VarnLibrary
