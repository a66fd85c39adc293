#pragma once

#include <vector>

#include "engine/base/Subscription.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Handle.h"
#include "services/EventQueue.h"
#include "services/SDKEvents.h"

namespace engine {
class World;
}

namespace VarnLibrary {

class SDKInitializer;

// What the facade keeps for the whole game rather than per facade object: the live facade, the
// queues of events waiting for their service, and the facade's events. One per world; creating
// it connects the ad kit's analytics hooks and initialised notification to the facade.
class SDKInitializerState {
  public:
    explicit SDKInitializerState(engine::World& world);
    SDKInitializerState(const SDKInitializerState&) = delete;
    SDKInitializerState& operator=(const SDKInitializerState&) = delete;

    engine::Handle<SDKInitializer> instance;

    EventQueue socialEventsToSend;
    EventQueue appAnalyticsEventsToSend;
    EventQueue attributionEventsToSend;
    EventQueue gameStatsEventsToSend;

    engine::Subject<SDKReady> onSocialInitialized;
    engine::Subject<SDKReady> onAdsReady;
    engine::Subject<AdUnitEvent> onInterstitialStart;
    engine::Subject<AdUnitEvent> onInterstitialDone;
    engine::Subject<AdUnitFailure> onInterstitialFailed;
    engine::Subject<AdUnitEvent> onRewardedAdStart;
    engine::Subject<AdUnitEvent> onRewardedAdDisplayed;
    engine::Subject<AdUnitEvent> onRewardedAdClicked;
    engine::Subject<AdUnitEvent> onRewardedAdDismissed;
    engine::Subject<AdUnitReward> onRewardDone;
    engine::Subject<AdUnitFailure> onRewardFailed;

  private:
    std::vector<engine::Subscription> adKitHooks_;
};

}  // namespace VarnLibrary
