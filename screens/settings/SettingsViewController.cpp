/*
 * Wires the settings screen during Init. The stored vibration setting is sent through the toggle
 * to the haptics, and later toggles go to both the haptics and the preferences. The privacy button
 * is shown or hidden by the consent state, and the close button hides the view.
 */
#include "screens/settings/SettingsViewController.h"

#include <string>

#include "core/PrefsManager.h"
#include "core/Strings.h"
#include "engine/assets/TypeDescription.h"
#include "engine/kits/PrivacyConsent.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "screens/common/ToggleButton.h"
#include "screens/common/ViewParts.h"
#include "services/Vibrations.h"

using GameSystem::PrefsManager;
namespace Keys = GameSystem::Strings::Prefs;

void SettingsViewController::Describe(engine::TypeDescription<SettingsViewController>& type) {
    type.Inherit<UIController<SettingsView>>();
}

void SettingsViewController::Init() {
    UIController::Init();
    if (!view) {
        return;
    }
    WireVibration();
    WirePrivacy();
    OnPress(view->BtnClose(), this, "btnClose",
            [](SettingsViewController& controller) { controller.view->Hide(); });
}

void SettingsViewController::WireVibration() {
    ToggleButton* toggle = view->ToggleVibration();
    // A new installation vibrates.
    if (!engine::PlayerPrefs::HasKey(Keys::SettingVibration)) {
        // Set before the handler below is added, so this call does not run it; that is why the
        // preference is written separately.
        if (toggle) {
            toggle->SetState(true);
        }
        // Written even without a toggle, so the reads further down find true on a first run.
        PrefsManager::Settings::SetVibration(true);
    }
    if (!toggle) {
        // The stored setting still holds for the haptics.
        engine::Log::Error(Name() + ": the view's toggleVibration is not set", Name());
        Vibrations::SetCanVibrate(PrefsManager::Settings::Vibration());
        return;
    }
    // Must be added before the SetState call that follows. It captures nothing, so it does not
    // depend on this controller's lifetime.
    toggle->OnToggle().Add([](bool on) {
        Vibrations::SetCanVibrate(on);
        PrefsManager::Settings::SetVibration(on);
    });
    // Through the handler above, this applies the stored setting to the haptics.
    toggle->SetState(PrefsManager::Settings::Vibration());
}

void SettingsViewController::WirePrivacy() {
    auto& consent = engine::World::Current().Service<engine::PrivacyConsent>();
    SetShown(view->BtnPrivacy(), consent.ConsentApplies());
    OnPress(view->BtnPrivacy(), this, "btnPrivacy", [](SettingsViewController&) {
        // Stored before the dialog opens, so the flag is already set while the player is in it.
        engine::PlayerPrefs::SetInt(Keys::DirectToDataControl, 1);
        engine::World::Current().Service<engine::PrivacyConsent>().ShowDialog();
    });
}
