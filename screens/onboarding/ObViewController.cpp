/*
 * Turns two game events into the state of the overlay's hands: a reached onboarding trigger shows
 * the hand for its index, and a button press clears them. Both paths go through HideHands, and
 * each method tests the view itself.
 */
#include "screens/onboarding/ObViewController.h"

#include <fmt/format.h>

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void ObViewController::Describe(engine::TypeDescription<ObViewController>& type) {
    type.Inherit<UIController<OBView>>();
}

void ObViewController::Init() {
    UIController::Init();
    if (view) {
        view->Show();
    }
}

void ObViewController::SubscribeToGameEvents() {
    UIController::SubscribeToGameEvents();
    GameEvents::Receive<GameEvents::ButtonPressed>()
        .Subscribe([this](const auto&) { HideHands(); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::OBTriggerReached>()
        .Subscribe([this](const GameEvents::OBTriggerReached& evnt) { ShowHand(evnt.Index); })
        .AddTo(this);
}

void ObViewController::ShowHand(int index) {
    if (!view) {
        return;
    }
    // Cleared before the index is looked at, so a bad index leaves no hand showing instead of the
    // previous one.
    HideHands();
    const auto& hands = view->Hands();
    // The sign is tested before the cast to an unsigned type. With 4 hands, 0 to 3 are looked up,
    // while -1 and 4 give null and end in the error below.
    engine::GameObject* hand = index >= 0 && index < static_cast<int>(hands.size())
                                   ? hands[static_cast<std::size_t>(index)].Get()
                                   : nullptr;
    if (!hand) {
        engine::Log::Error(fmt::format("ObViewController: no hand points at move {} (the overlay "
                                       "has {})",
                                       index, hands.size()),
                           Name());
        return;
    }
    hand->SetActive(true);
}

void ObViewController::HideHands() {
    if (!view) {
        return;
    }
    for (const auto& hand : view->Hands()) {
        if (engine::GameObject* object = hand.Get()) {
            object->SetActive(false);
        }
    }
}
