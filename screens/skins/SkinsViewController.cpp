/*
 * Runs the skins menu: ShowSkinsMenu opens it, list entries choose a skin, and two buttons step
 * through the characters. The methods share characterIndex and skinIndex; the latter is -1 after
 * each list fill until an available entry is pressed, and Buy does nothing in that state. Buying a
 * skin, or pressing an owned one that is not the stored selection, saves both indices and
 * publishes PlayerSkinChanged. Coins are spent by publishing a negative AddToWallet, and the coins
 * label follows UpdatedWallet.
 */
#include "screens/skins/SkinsViewController.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/ConfigLibrary.h"
#include "core/GameEvents.h"
#include "core/PrefsManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "gameplay/Player.h"
#include "progression/Person.h"
#include "progression/SkinData.h"
#include "progression/SkinsConfig.h"
#include "screens/common/CatalogueElement.h"
#include "screens/common/CatalogueList.h"
#include "screens/common/Prices.h"
#include "screens/common/SkaterPreview.h"
#include "screens/common/ViewParts.h"

using GameSystem::PrefsManager;

void SkinsViewController::Describe(engine::TypeDescription<SkinsViewController>& type) {
    type.Inherit<UIController<SkinsView>>()
        .Field("elementTemplate", &SkinsViewController::elementTemplate)
        .Field("lockedIcon", &SkinsViewController::lockedIcon)
        .Field("skinsConfig", &SkinsViewController::skinsConfig);
}

void SkinsViewController::Init() {
    UIController::Init();
    if (view) {
        WireButtons();
    }
}

void SkinsViewController::SubscribeToGameEvents() {
    UIController::SubscribeToGameEvents();
    GameEvents::Receive<GameEvents::ShowHome>()
        .Subscribe([this](const auto&) {
            if (SkinsView* skins = view.Get()) {
                skins->Hide();
            }
        })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ShowSkinsMenu>()
        .Subscribe([this](const auto&) { ShowMenu(); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::UpdatedWallet>()
        .Subscribe([this](const GameEvents::UpdatedWallet& evnt) {
            if (SkinsView* skins = view.Get()) {
                SetText(skins->Coins(), std::to_string(evnt.Balance));
            }
        })
        .AddTo(this);
}

void SkinsViewController::WireButtons() {
    // Init calls this after testing the view, so the dereference relies on that check.
    SkinsView& skins = *view;
    OnPress(skins.BackBtn(), this, "backBtn",
            [](SkinsViewController&) { GameEvents::Publish(GameEvents::ShowHome{}); });
    // Hidden first: the menu's preview skater must not be switched on while the level's
    // skaters start and look for the player.
    OnPress(skins.StartBtn(), this, "startBtn", [](SkinsViewController& controller) {
        controller.view->Hide();
        GameEvents::Publish(GameEvents::ActivityStart{});
    });
    OnPress(skins.BuyBtn(), this, "buyBtn",
            [](SkinsViewController& controller) { controller.Buy(); });
    OnPress(skins.PrevChar(), this, "prevChar",
            [](SkinsViewController& controller) { controller.SwitchCharacter(-1); });
    OnPress(skins.NextChar(), this, "nextChar",
            [](SkinsViewController& controller) { controller.SwitchCharacter(1); });
    if (!skins.MoreGems()) {
        engine::Log::Error(Name() + ": the view's moreGems is not set; it cannot be pressed",
                           Name());
    }
    moreGems.Wire(skins.MoreGems(), skins.ADIcon());
}

void SkinsViewController::ShowMenu() {
    // A config already set through the type description is kept; the library is asked when there
    // is none.
    if (!skinsConfig) {
        skinsConfig = ConfigLibrary::GetConfigByType<SkinsConfig>();
    }
    if (!view) {
        return;
    }
    view->Show();
    moreGems.ShowAdIcon();
    SetText(view->Coins(), std::to_string(WalletBalance()));
    // The stored pair picks the character to list and the skin to preview. PopulateSkins, called
    // last, resets skinIndex to -1 and keeps characterIndex.
    characterIndex = PrefsManager::SelectedCharacterIndex();
    skinIndex = PrefsManager::SelectedSkinIndex();
    if (!Skin(characterIndex, skinIndex)) {
        // A selection outside the catalogue plays the first skin of the first character.
        characterIndex = 0;
        skinIndex = 0;
    }
    engine::Transform* spawn = view->SpawnLocation();
    // A skater left from an earlier opening is kept and put back into its idle; one is spawned
    // only when there is none. A missing spawn location also takes the second branch, where
    // Preview logs it.
    if (spawn && spawn->ChildCount() > 0) {
        const Player* shown = spawn->GetChild(0)->GetGameObject()->GetComponent<Player>();
        if (engine::Animator* animator = shown ? shown->Anim() : nullptr) {
            animator->Play("IdleMenu");
        }
    } else if (const SkinData* skin = Skin(characterIndex, skinIndex)) {
        Preview(*skin);
    }
    PopulateSkins();
}

void SkinsViewController::PopulateSkins() {
    // Reset before the holder is checked, so even a list that cannot be filled leaves no skin for
    // Buy to act on.
    skinIndex = -1;
    engine::Transform* holder = view ? view->SkinsHolder() : nullptr;
    if (!holder) {
        engine::Log::Error(Name() + ": the view's skinsHolder is not set; no skins are listed",
                           Name());
        return;
    }
    const Person* character = Character();
    const int count = character ? character->Count() : 0;
    const auto elements = FillCatalogueList(
        *holder, elementTemplate, count, [this](int i) { return ElementPress(i); }, Name());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Relies on the elements coming back in skin order and no more of them than count. A null
        // character gives a count of 0, so this line is then not reached.
        const SkinData& skin = *character->GetSkin(static_cast<int>(i));
        if (!skin.IsAvailable()) {
            elements[i]->UpdateData(kLockedText, lockedIcon);
            continue;
        }
        if (skin.icon.empty()) {
            engine::Log::Error(fmt::format("{}: SkinsConfig '{}': skin {} of {} has no icon",
                                           Name(), skinsConfig->Name(), skin.index, skin.name),
                               Name());
        }
        elements[i]->UpdateData(skin.name, skin.icon);
    }
}

std::function<void()> SkinsViewController::ElementPress(int index) {
    const engine::Handle<SkinsViewController> self(this);
    // The callback holds a handle instead of this and resolves it at press time, so a press does
    // nothing once the handle gives null.
    return [self, index] {
        if (SkinsViewController* controller = self.Get()) {
            controller->OnElementPressed(index);
        }
    };
}

void SkinsViewController::OnElementPressed(int index) {
    // The character is the one listed at the time of the press.
    const SkinData* skin = Skin(characterIndex, index);
    // Pressing the entry already chosen returns here, so its skater is not spawned again. After a
    // list fill skinIndex is -1, and every available entry passes.
    if (!skin || !skin->IsAvailable() || skinIndex == index) {
        return;
    }
    skinIndex = index;
    if (engine::Transform* spawn = view->SpawnLocation()) {
        // The loop ends when ChildCount reaches 0, so each pass must take its child away at once;
        // a deferred removal would keep it running.
        while (spawn->ChildCount() > 0) {
            engine::DestroyImmediate(spawn->GetChild(0)->GetGameObject());
        }
    }
    Preview(*skin);
    // A skin not yet owned is previewed and priced without touching the stored selection. Buy
    // reads the price back from this label.
    if (!skin->IsUnlocked()) {
        SetText(view->Price(), std::to_string(skin->price));
        SetShown(view->StartBtn(), false);
        SetShown(view->BuyBtn(), true);
        return;
    }
    SetShown(view->StartBtn(), true);
    SetShown(view->BuyBtn(), false);
    // Choosing the stored selection again, for example after the list was refilled, writes nothing
    // and publishes no change.
    if (PrefsManager::SelectedSkinIndex() == index &&
        PrefsManager::SelectedCharacterIndex() == characterIndex) {
        return;
    }
    // Both indices are stored before the event goes out, so a subscriber that reads the
    // preferences finds the new pair.
    PrefsManager::SetSelectedSkinIndex(index);
    PrefsManager::SetSelectedCharacterIndex(characterIndex);
    GameEvents::Publish(GameEvents::PlayerSkinChanged{});
}

void SkinsViewController::Buy() {
    const std::optional<int> price = ShownPrice(view->Price());
    // The index test matters after a character switch: the label can still hold the price of a
    // skin of the previous character, but skinIndex is -1 and the press is ignored. At a price of
    // 300, a balance of 299 is refused and 300 is enough.
    if (!price || WalletBalance() < *price || skinIndex == -1) {
        return;
    }
    const SkinData* skin = Skin(characterIndex, skinIndex);
    if (!skin) {
        return;
    }
    skin->Unlock();
    SetShown(view->StartBtn(), true);
    SetShown(view->BuyBtn(), false);
    PrefsManager::SetSelectedSkinIndex(skinIndex);
    PrefsManager::SetSelectedCharacterIndex(characterIndex);
    GameEvents::Publish(GameEvents::PlayerSkinChanged{});
    GameEvents::Publish(GameEvents::AddToWallet{-*price});
}

void SkinsViewController::SwitchCharacter(int step) {
    const int count = skinsConfig ? skinsConfig->CharactersCount() : 0;
    // Also keeps the modulo below from dividing by zero.
    if (count == 0) {
        return;
    }
    // Wraps in both directions, since % keeps the sign of a negative left side. With 3 characters,
    // -1 from 0 gives -1, then (-1 + 3) % 3 = 2; +1 from 2 gives 0.
    characterIndex = ((characterIndex + step) % count + count) % count;
    // Only the list follows the new character here; the preview and the stored selection stay
    // until an entry is pressed.
    PopulateSkins();
}

// Does not remove an earlier skater: OnElementPressed clears the spawn location first, and
// ShowMenu calls this when it has no child. Without a spawn location the name and description stay
// unchanged too.
void SkinsViewController::Preview(const SkinData& skin) {
    engine::Transform* spawn = view->SpawnLocation();
    if (!spawn) {
        engine::Log::Error(Name() + ": the view's spawnLocation is not set; no skater is shown",
                           Name());
        return;
    }
    SpawnSkaterPreview(skin, *spawn, Name());
    SetText(view->SelectedSkinName(), skin.name);
    SetText(view->SelectedSkinDescription(), skin.description);
}

const Person* SkinsViewController::Character() const {
    return skinsConfig ? skinsConfig->GetCharacter(characterIndex) : nullptr;
}

// Indices are passed on unchecked and a null from either lookup is returned, which is how ShowMenu
// recognises a stored selection outside the catalogue.
const SkinData* SkinsViewController::Skin(int character, int skin) const {
    const Person* person = skinsConfig ? skinsConfig->GetCharacter(character) : nullptr;
    return person ? person->GetSkin(skin) : nullptr;
}
