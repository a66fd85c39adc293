/*
 * Connects the home screen's widgets to the rest of the game. Init shows the view, attaches the
 * press and edit handlers and fills the labels from the stored progress and name, while the event
 * subscriptions show the screen on ShowHome and hide it on ActivityStart. Menus are opened by
 * publishing events, but the leaderboard and the settings are looked up in the scene at the moment
 * of the press. A typed name is checked as UTF-8 before it is stored and announced.
 */
#include "screens/home/HomeViewController.h"

#include <fmt/format.h>

#include "core/GameEvents.h"
#include "core/PrefsManager.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "progression/LeaderboardViewController.h"
#include "progression/UpgradeButton.h"
#include "screens/common/ViewParts.h"
#include "screens/settings/SettingsViewController.h"

using GameSystem::PrefsManager;

namespace {

// The bytes of the UTF-8 character that starts with this byte; 0 for a byte no character
// starts with.
std::size_t CharacterLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx
    // three and 11110xxx four. A continuation byte such as 0x80 matches none of these and ends up
    // as 0.
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    return (lead & 0xF8) == 0xF0 ? 4 : 0;
}

// Text a label can show: whole UTF-8 characters and no control characters. An empty name is a
// name.
bool IsShowableName(std::string_view name) {
    // The step at the end of the body moves by whole characters, so i stands on a lead byte at the
    // start of each pass.
    for (std::size_t i = 0; i < name.size();) {
        // Plain char may be signed, and a negative value would pass for ASCII in the comparison
        // with 0x80.
        const auto lead = static_cast<unsigned char>(name[i]);
        const std::size_t length = CharacterLength(lead);
        // The length test comes before the continuation bytes are read, so a name cut off inside a
        // character is refused without reading past its end. 0x7F is the delete control character.
        if (length == 0 || i + length > name.size() || lead < 0x20 || lead == 0x7F) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            // Continuation bytes have the form 10xxxxxx. For "é", bytes C3 A9, the lead gives
            // length 2 and A9 & C0 is 80, so the character is accepted.
            if ((static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        // U+0080 to U+009F are control characters too.
        if (lead == 0xC2 && static_cast<unsigned char>(name[i + 1]) < 0xA0) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

void HomeViewController::Describe(engine::TypeDescription<HomeViewController>& type) {
    type.Inherit<UIController<HomeView>>();
}

void HomeViewController::Init() {
    UIController::Init();
    // WireButtons and FillLabels dereference the view without a test of their own, so they run
    // only behind this check.
    if (!view) {
        return;
    }
    view->Show();
    WireButtons();
    FillLabels();
}

void HomeViewController::SubscribeToGameEvents() {
    UIController::SubscribeToGameEvents();
    // Without its view the screen stays out of the game; the missing view is reported.
    if (!view) {
        return;
    }
    GameEvents::Receive<GameEvents::ShowHome>()
        .Subscribe([this](const auto&) {
            // The view is fetched again for each event, since it may have gone since the
            // subscription was made.
            if (HomeView* home = view.Get()) {
                home->Show();
            }
        })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ActivityStart>()
        .Subscribe([this](const auto&) {
            if (HomeView* home = view.Get()) {
                home->Hide();
            }
        })
        .AddTo(this);
}

void HomeViewController::WireButtons() {
    HomeView& home = *view;
    // Only publishes the event. The ActivityStart subscription hides the screen, so it is hidden
    // the same way whoever starts the level.
    OnPress(home.StartBtn(), this, "startBtn",
            [](HomeViewController&) { GameEvents::Publish(GameEvents::ActivityStart{}); });
    // The two menus take the place of the home screen, which hides itself here and comes back with
    // ShowHome.
    OnPress(home.SkinsBtn(), this, "skinsBtn", [](HomeViewController& controller) {
        GameEvents::Publish(GameEvents::ShowSkinsMenu{});
        controller.view->Hide();
    });
    OnPress(home.TricksBtn(), this, "tricksBtn", [](HomeViewController& controller) {
        GameEvents::Publish(GameEvents::ShowTricksMenu{});
        controller.view->Hide();
    });
    // The home screen stays shown behind the leaderboard, and likewise behind the settings.
    OnPress(home.RankingsBtn(), this, "rankingsBtn", [](HomeViewController& controller) {
        if (auto* leaderboard = engine::FindObjectOfType<LeaderboardViewController>()) {
            leaderboard->ToggleLeaderboard(true);
        } else {
            engine::Log::Error("HomeViewController: the scene has no LeaderboardViewController",
                               controller.Name());
        }
    });
    OnPress(home.SettingsBtn(), this, "settingsBtn", [](HomeViewController& controller) {
        auto* settings = engine::FindObjectOfType<SettingsViewController>();
        // A missing controller and a controller without a view both end up as null and share one
        // error.
        if (::View* shown = settings ? settings->View() : nullptr) {
            shown->Show();
        } else {
            engine::Log::Error("HomeViewController: the scene has no settings screen",
                               controller.Name());
        }
    });
    for (const engine::Handle<UpgradeButton>& upgrade : home.UpgradeButtons()) {
        if (UpgradeButton* shown = upgrade.Get()) {
            OnPress(shown->GetComponent<engine::Button>(), this, "upgradeButtons",
                    [upgrade](HomeViewController&) {
                        // The captured handle is resolved at the press, so an upgrade button that
                        // is gone by then is skipped.
                        if (UpgradeButton* live = upgrade.Get()) {
                            live->Upgrade(false);
                        }
                    });
        }
    }
    if (engine::InputField* field = home.NameInput()) {
        const engine::Handle<HomeViewController> self(this);
        field->OnEndEdit().AddListener([self](const std::string& name) {
            if (HomeViewController* controller = self.Get()) {
                controller->OnNameEntered(name);
            }
        });
    } else {
        engine::Log::Error("HomeViewController: the home view has no nameInput", Name());
    }
}

void HomeViewController::OnNameEntered(const std::string& name) {
    // An empty name passes, because the check has no character to refuse. It is stored as it is,
    // and FillLabels then shows the default in its place.
    if (!IsShowableName(name)) {
        engine::Log::Error(
            fmt::format("HomeViewController: the name field's text is not a name a label can show "
                        "(control characters or broken UTF-8); the stored name '{}' is kept",
                        PrefsManager::PlayerName()),
            Name());
        // Puts the stored name back without raising the field's own change notification.
        view->NameInput()->SetTextWithoutNotify(PrefsManager::PlayerName());
        return;
    }
    // Stored before the event goes out, so a subscriber that reads the preferences finds the new
    // name.
    PrefsManager::SetPlayerName(name);
    GameEvents::Publish(GameEvents::PlayerNameChanged{name});
}

void HomeViewController::FillLabels() {
    HomeView& home = *view;
    if (engine::Text* level = home.LevelNumber()) {
        // The count of completed levels is also the zero-based number of the next one: with 0
        // completed the label reads "Level: 1".
        level->SetText(fmt::format("Level: {0}", PrefsManager::LevelsCompleted() + 1));
    }
    if (engine::InputField* field = home.NameInput()) {
        const std::string stored = PrefsManager::PlayerName();
        // The default is only displayed here. Nothing is stored until the player ends an edit.
        field->SetTextWithoutNotify(stored.empty() ? kDefaultName : stored);
    }
}
