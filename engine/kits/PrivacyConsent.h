#pragma once

#include <functional>
#include <optional>

namespace engine {

class AdMediation;
class KitSettings;
class MainThreadDispatcher;
class World;

// Stand-in for the privacy-consent kit of one world. Whether consent rules apply comes from the
// settings file; the dialog closes in the next frame with the set answer, which it also hands
// to the ad mediation SDK's consent flag.
class PrivacyConsent {
  public:
    explicit PrivacyConsent(World& world);

    bool ConsentApplies();
    // Overrides the settings file, e.g. to try a user outside the rules.
    void SetConsentApplies(bool applies) { consentApplies_ = applies; }

    void ShowDialog(std::function<void(bool consentGiven)> onClosed = {});
    int DialogsShown() const { return dialogsShown_; }
    bool IsDialogOpen() const { return dialogOpen_; }
    // The answer the next dialogs give.
    void SetGivesConsent(bool gives) { givesConsent_ = gives; }

  private:
    KitSettings& settings_;
    MainThreadDispatcher& dispatcher_;
    AdMediation& mediation_;
    std::optional<bool> consentApplies_;
    bool givesConsent_ = true;
    bool dialogOpen_ = false;
    int dialogsShown_ = 0;
};

}  // namespace engine
