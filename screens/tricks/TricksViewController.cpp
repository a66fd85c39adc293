/*
 * Runs the tricks menu: ShowTricksMenu opens it, spawns a skater in the player's skin and fills
 * the list. Pressing an available entry plays that trick on the skater; if the trick is not owned
 * yet, it is also recorded in trickIndex and its price put on the label. Buy depends on both,
 * taking the trick from the index and the price from the label. A purchase unlocks the trick and
 * publishes a negative AddToWallet, while ShowHome hides the menu and UpdatedWallet refreshes the
 * coins label.
 */
#include "screens/tricks/TricksViewController.h"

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
#include "gameplay/Player.h"
#include "progression/Person.h"
#include "progression/SkinData.h"
#include "progression/SkinsConfig.h"
#include "progression/TrickData.h"
#include "progression/TricksConfig.h"
#include "screens/common/CatalogueElement.h"
#include "screens/common/CatalogueList.h"
#include "screens/common/Prices.h"
#include "screens/common/SkaterPreview.h"
#include "screens/common/ViewParts.h"

using GameSystem::PrefsManager;

namespace {

// The player's skin; the first skin of the first character (always owned) when the stored
// selection names none, as the level plays it.
const SkinData* SelectedSkin() {
    const auto skins = ConfigLibrary::GetConfigByType<SkinsConfig>();
    if (!skins) {
        return nullptr;
    }
    const Person* character = skins->GetCharacter(PrefsManager::SelectedCharacterIndex());
    if (const SkinData* skin =
            character ? character->GetSkin(PrefsManager::SelectedSkinIndex()) : nullptr) {
        return skin;
    }
    const Person* first = skins->GetCharacter(0);
    // The result can still be null when the catalogue has no such entry; SpawnPreview then shows
    // no skater.
    return first ? first->GetSkin(0) : nullptr;
}

}  // namespace

void TricksViewController::Describe(engine::TypeDescription<TricksViewController>& type) {
    type.Inherit<UIController<TricksView>>()
        .Field("elementTemplate", &TricksViewController::elementTemplate)
        .Field("tricksConfig", &TricksViewController::tricksConfig);
}

void TricksViewController::Init() {
    UIController::Init();
    if (view) {
        WireButtons();
    }
}

void TricksViewController::SubscribeToGameEvents() {
    UIController::SubscribeToGameEvents();
    GameEvents::Receive<GameEvents::ShowHome>()
        .Subscribe([this](const auto&) {
            if (TricksView* tricks = view.Get()) {
                tricks->Hide();
            }
        })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ShowTricksMenu>()
        .Subscribe([this](const auto&) { ShowMenu(); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::UpdatedWallet>()
        .Subscribe([this](const GameEvents::UpdatedWallet& evnt) {
            if (TricksView* tricks = view.Get()) {
                SetText(tricks->Coins(), std::to_string(evnt.Balance));
            }
        })
        .AddTo(this);
}

void TricksViewController::WireButtons() {
    // Relies on the view test Init makes before calling this.
    TricksView& tricks = *view;
    OnPress(tricks.BackBtn(), this, "backBtn",
            [](TricksViewController&) { GameEvents::Publish(GameEvents::ShowHome{}); });
    // Hidden first: the preview skater must not be switched on while the level's skaters start
    // and look for the player.
    OnPress(tricks.StartBtn(), this, "startBtn", [](TricksViewController& controller) {
        controller.view->Hide();
        GameEvents::Publish(GameEvents::ActivityStart{});
    });
    OnPress(tricks.BuyBtn(), this, "buyBtn",
            [](TricksViewController& controller) { controller.Buy(); });
    if (!tricks.MoreGems()) {
        engine::Log::Error(Name() + ": the view's moreGems is not set; it cannot be pressed",
                           Name());
    }
    moreGems.Wire(tricks.MoreGems(), tricks.ADIcon());
}

void TricksViewController::ShowMenu() {
    // A config already set through the type description is kept; the library is asked when there
    // is none.
    if (!tricksConfig) {
        tricksConfig = ConfigLibrary::GetConfigByType<TricksConfig>();
    }
    if (!view) {
        return;
    }
    view->Show();
    moreGems.ShowAdIcon();
    SetText(view->Coins(), std::to_string(WalletBalance()));
    // The skater is rebuilt on each opening, so a skin selected since the last one is picked up.
    SpawnPreview();
    PopulateTricks();
}

void TricksViewController::SpawnPreview() {
    const SkinData* skin = SelectedSkin();
    engine::Transform* spawn = view->SpawnLocation();
    if (!spawn) {
        engine::Log::Error(Name() + ": the view's spawnLocation is not set; no skater is shown",
                           Name());
        return;
    }
    // Old skaters go before the new one is spawned, so the loop cannot reach the new one. They go
    // even when no skin was found.
    for (engine::Transform* old : spawn->Children()) {
        engine::Destroy(old->GetGameObject());
    }
    // Without a skin this is cleared, and later presses find no player to animate.
    spawned = skin ? SpawnSkaterPreview(*skin, *spawn, Name()) : nullptr;
    if (Player* player = spawned.Get(); player && player->Anim()) {
        // Tricks then end in the menu's idle rather than in skating.
        player->Anim()->SetBool("TrickMenu", true);
    }
    // Without a skin both labels keep their earlier text.
    if (skin) {
        SetText(view->SelectedSkinName(), skin->name);
        SetText(view->SelectedSkinDescription(), skin->description);
    }
}

void TricksViewController::PopulateTricks() {
    engine::Transform* holder = view ? view->TricksHolder() : nullptr;
    if (!holder) {
        engine::Log::Error(Name() + ": the view's tricksHolder is not set; no tricks are listed",
                           Name());
        return;
    }
    const int count = tricksConfig ? tricksConfig->Count() : 0;
    const auto elements = FillCatalogueList(
        *holder, elementTemplate, count, [this](int i) { return ElementPress(i); }, Name());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Relies on the elements coming back in trick order and no more of them than count.
        // Without a config the count is 0, so neither pointer is then dereferenced.
        const TrickData& trick = *tricksConfig->GetTrick(static_cast<int>(i));
        const bool available = trick.IsAvailable();
        const std::string& picture = available ? trick.unlockedIcon : trick.lockedIcon;
        // An empty picture name is logged, and the entry is still filled with its label.
        if (picture.empty()) {
            engine::Log::Error(fmt::format("{}: TricksConfig '{}': trick {} '{}' has no {}", Name(),
                                           tricksConfig->Name(), i, trick.name,
                                           available ? "unlockedIcon" : "lockedIcon"),
                               Name());
        }
        elements[i]->UpdateData(available ? trick.name : kLockedText, picture);
    }
}

std::function<void()> TricksViewController::ElementPress(int index) {
    const engine::Handle<TricksViewController> self(this);
    // The callback holds a handle instead of this and resolves it at press time, so a press does
    // nothing once the handle gives null.
    return [self, index] {
        if (TricksViewController* controller = self.Get()) {
            controller->OnElementPressed(index);
        }
    };
}

void TricksViewController::OnElementPressed(int index) {
    const TrickData* trick = tricksConfig ? tricksConfig->GetTrick(index) : nullptr;
    if (!trick || !trick->IsAvailable()) {
        return;
    }
    // Comes before the ownership check, so a revealed trick can be watched before it is bought.
    // Without a skater or animator the press still goes on to the price.
    if (Player* player = spawned.Get(); player && player->Anim()) {
        player->Anim()->SetTrigger(trick->animatorTrigger);
    }
    // An owned trick just plays: trickIndex, the price and the buttons stay as they were, so an
    // offer already on screen still refers to the same trick.
    if (trick->IsUnlocked()) {
        return;
    }
    // The index and the price label must change together, since Buy charges the label's price for
    // the trick at this index.
    trickIndex = index;
    SetText(view->Price(), std::to_string(trick->price));
    SetShown(view->StartBtn(), false);
    SetShown(view->BuyBtn(), true);
}

void TricksViewController::Buy() {
    const std::optional<int> price = ShownPrice(view->Price());
    const TrickData* trick = tricksConfig ? tricksConfig->GetTrick(trickIndex) : nullptr;
    // Any missing part ends the purchase before something is changed. At a price of 200, a balance
    // of 199 is refused and 200 is enough.
    if (!price || WalletBalance() < *price || !trick) {
        return;
    }
    trick->Unlock();
    // Undoes the swap made in OnElementPressed, which hid the start button while the trick was on
    // offer.
    SetShown(view->StartBtn(), true);
    SetShown(view->BuyBtn(), false);
    // The wallet event adds its amount, so the price is negated: a price of 200 publishes -200.
    GameEvents::Publish(GameEvents::AddToWallet{-*price});
}
