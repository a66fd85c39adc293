/*
 * Simulates a consent dialog: ShowDialog marks it open and posts its closing, which clears the
 * mark, passes the answer to the ad mediation and then calls onClosed.
 */
#include "engine/kits/PrivacyConsent.h"

#include <utility>

#include "engine/kits/AdMediation.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/MainThreadDispatcher.h"
#include "engine/loop/World.h"

namespace engine {

PrivacyConsent::PrivacyConsent(World& world)
    : settings_(world.Service<KitSettings>()),
      dispatcher_(world.Service<MainThreadDispatcher>()),
      mediation_(world.Service<AdMediation>()) {}

bool PrivacyConsent::ConsentApplies() {
    // The settings are read even when an override is set, since value_or evaluates its argument,
    // so this may load the file.
    return consentApplies_.value_or(settings_.PrivacyConsent().consentApplies);
}

void PrivacyConsent::ShowDialog(std::function<void(bool consentGiven)> onClosed) {
    ++dialogsShown_;
    dialogOpen_ = true;
    // The answer is captured now, so a later SetGivesConsent leaves this dialog's answer
    // unchanged.
    dispatcher_.Post([this, onClosed = std::move(onClosed), consent = givesConsent_] {
        dialogOpen_ = false;
        mediation_.SetHasUserConsent(consent);
        if (onClosed) {
            onClosed(consent);
        }
    });
}

}  // namespace engine
