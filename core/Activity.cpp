/*
 * Moves an activity through its states by listening to records on the game's bus. Prepare switches
 * the object on and announces it, a start record makes a prepared activity active, and satisfied
 * and complete records reach only an active one. Init has to run first, because it makes the
 * subscriptions.
 */
#include "core/Activity.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void Activity::Init() {
    // A second call must not subscribe again, or each record would be handled twice.
    if (isInitialized) {
        return;
    }
    SubscribeToGameEvents();
    isPrepared = false;
    isActive = false;
    isSatisfied = false;
    isInitialized = true;
}

void Activity::SubscribeToGameEvents() {
    // Prepare complete is filtered by the object's own switch, not by a flag, so activities that
    // are switched off ignore it.
    GameEvents::Receive<GameEvents::ActivityPrepareComplete>()
        .Where([this](const auto&) { return GetGameObject()->ActiveSelf(); })
        .Subscribe([this](const auto& data) { OnActivityPrepared(data); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ActivityStart>()
        .Subscribe([this](const auto& evnt) {
            if (isPrepared) {
                OnActivityStart(evnt);
            }
        })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ActivityComplete>()
        .Subscribe([this](const auto& evnt) {
            if (isActive) {
                OnActivityComplete(evnt);
            }
        })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ActivitySatisfied>()
        .Subscribe([this](const auto& evnt) {
            if (isActive) {
                OnActivitySatisfied(evnt);
            }
        })
        .AddTo(this);
}

void Activity::OnActivityPrepared(const GameEvents::ActivityPrepareComplete&) {}

void Activity::OnActivityStart(const GameEvents::ActivityStart&) {
    // isPrepared stays set until completion, so another start record is accepted and clears
    // isSatisfied again.
    isActive = true;
    isSatisfied = false;
}

void Activity::OnActivityComplete(const GameEvents::ActivityComplete&) {
    isPrepared = false;
    isActive = false;
    isSatisfied = false;
}

void Activity::OnActivitySatisfied(const GameEvents::ActivitySatisfied&) {
    isSatisfied = true;
}

void Activity::Prepare() {
    // The object goes on before the record is published, otherwise the ActiveSelf filter above
    // would drop this activity's own announcement.
    GetGameObject()->SetActive(true);
    SetActivityPrepared(true);
}

void Activity::SetActivityPrepared(bool prep) {
    // Set before publishing, so subscribers that ask IsPrepared see the new state. Passing false
    // clears the flag without a record.
    isPrepared = prep;
    if (prep) {
        GameEvents::Publish(GameEvents::ActivityPrepareComplete{this});
    }
}

void Activity::Discard() {
    engine::Log::Warning("Activity Discard: Activity doesn't really need to be discarded.", Name());
}
