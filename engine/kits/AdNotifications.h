#pragma once

#include "engine/kits/AdEvents.h"
#include "engine/rx/Subject.h"

namespace engine {

class AdMediation;

// The notifications of the ad mediation SDK for one advert format, for every ad unit of it.
// Subscribers tell ad units apart by the record's ad unit id.
class AdNotifications {
  public:
    Observable<AdInfo> Loaded() const { return loaded_.AsObservable(); }
    Observable<AdError> LoadFailed() const { return loadFailed_.AsObservable(); }
    Observable<AdInfo> Displayed() const { return displayed_.AsObservable(); }
    Observable<AdError> DisplayFailed() const { return displayFailed_.AsObservable(); }
    Observable<AdInfo> Clicked() const { return clicked_.AsObservable(); }
    Observable<AdInfo> Hidden() const { return hidden_.AsObservable(); }
    // Rewarded videos only.
    Observable<AdRewardReceived> RewardReceived() const { return rewardReceived_.AsObservable(); }
    Observable<AdInfo> RevenuePaid() const { return revenuePaid_.AsObservable(); }

  private:
    friend class AdMediation;

    Subject<AdInfo> loaded_;
    Subject<AdError> loadFailed_;
    Subject<AdInfo> displayed_;
    Subject<AdError> displayFailed_;
    Subject<AdInfo> clicked_;
    Subject<AdInfo> hidden_;
    Subject<AdRewardReceived> rewardReceived_;
    Subject<AdInfo> revenuePaid_;
};

}  // namespace engine
