/*
 * Connects the ad kit to the facade for one world. Analytics events that the kit raises are passed
 * to the facade's static senders, which queue them if need be, so these hooks work without a live
 * facade. The subscriptions are kept in adKitHooks_ and so share the life of this state.
 */
#include "services/SDKInitializerState.h"

#include "engine/kits/AdKit.h"
#include "engine/loop/World.h"
#include "services/SDKInitializer.h"

namespace VarnLibrary {

SDKInitializerState::SDKInitializerState(engine::World& world) {
    engine::AdKit& adKit = world.Service<engine::AdKit>();
    adKitHooks_.push_back(
        adKit.OnEventLogged().Subscribe([](const engine::KitAnalyticsEvent& event) {
            SDKInitializer::SendEventSocial(event.name, event.parameters, false);
            SDKInitializer::SendEventAppAnalytics(event.name, event.parameters);
        }));
    adKitHooks_.push_back(
        adKit.OnUserAcquisitionEvent().Subscribe([](const engine::KitAnalyticsEvent& event) {
            SDKInitializer::SendEventAttribution(event.name, event.parameters);
            SDKInitializer::SendEventAppAnalytics(event.name, event.parameters);
        }));
    adKitHooks_.push_back(adKit.OnInitialized().Subscribe([this](const engine::AdSdkInitialized&) {
        // The facade is looked up at each notification, so a replaced one is not called; with none
        // alive the notification passes without effect.
        if (SDKInitializer* facade = instance.Get()) {
            facade->OnAdKitInitialized();
        }
    }));
}

}  // namespace VarnLibrary
