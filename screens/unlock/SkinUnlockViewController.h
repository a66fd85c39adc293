#pragma once

#include "engine/kits/EventParameters.h"
#include "screens/unlock/SkinUnlockView.h"
#include "ui/UIController.h"

// Offers the next unlock when the end screen's progress is full, alternately a skin and a
// trick: the item is revealed (buyable in the menus) at once, and taken as owned for free the
// first time, later for a rewarded video. Either way the unlock progress starts again.
class SkinUnlockViewController : public UIController<SkinUnlockView> {
  public:
    static constexpr const char* kSkinHeadline = "GET\nSKATER!";
    static constexpr const char* kTrickHeadline = "GET\nTRICK!";

    static void Describe(engine::TypeDescription<SkinUnlockViewController>& type);

    void Init() override;
    // Offers the next skin (skin true) or trick; with nothing of that kind left to reveal the
    // screen closes again.
    void ShowToast(bool skin);
    void GrantReward();

  protected:
    void SubscribeToGameEvents() override;

  private:
    bool OfferSkin();
    bool OfferTrick();
    void RemovePreview();
    void PressUnlock();
    void Decline();
    bool OffersSkin() const { return unlockedTrickIndex == -1; }
    // "SkinUnlock" or "TrickUnlock".
    const char* Placement() const;
    // The offered item's indices, as the video request and its analytics carry them.
    engine::EventParameters OfferParameters() const;

    int unlockedSkinIndex = -1;
    int unlockedCharIndex = -1;
    int unlockedTrickIndex = -1;
};
