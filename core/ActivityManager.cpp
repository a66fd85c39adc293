/*
 * Answers the bus records that ask for an activity and remembers which one is current. A prepare
 * record is checked against the registered list and passed to the activity's Prepare; the record
 * published from there comes back here and sets the current activity, which a complete record
 * clears. The list holds handles, so an activity that is gone reads as null and is passed over.
 */
#include "core/ActivityManager.h"

#include <algorithm>

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"

void ActivityManager::Describe(engine::TypeDescription<ActivityManager>& type) {
    type.Field("canPrepareWhileActive", &ActivityManager::canPrepareWhileActive);
}

void ActivityManager::Init() {
    InitializeSingleton(this, false);
    // The order matters: activities must be found before they can be initialised, and they have
    // subscribed before the manager does.
    GetAllActivities();
    InitializeActivities();
    SubscribeGameEvents();
}

engine::Handle<Activity>& ActivityManager::Current() {
    // The slot is a service of the current world, so each world has its own current activity.
    // Callers assign through the returned reference.
    return engine::World::Current().Service<CurrentSlot>().activity;
}

std::vector<Activity*> ActivityManager::Activities() const {
    std::vector<Activity*> live;
    for (const engine::Handle<Activity>& handle : activities) {
        if (Activity* activity = handle.Get()) {
            live.push_back(activity);
        }
    }
    return live;
}

void ActivityManager::GetAllActivities() {
    activities.clear();
    for (Activity* activity : GetComponentsInChildren<Activity>(true)) {
        activities.emplace_back(activity);
    }
    Current().Reset();
}

bool ActivityManager::CanPrepareActivity() const {
    // An activity counts as current from the moment it is prepared, not from its start, so by
    // default a second prepare is refused until a complete record arrives.
    return canPrepareWhileActive || !CurrentActivity();
}

void ActivityManager::DestroySingleton() {
    Singleton::DestroySingleton();
    activities.clear();
}

void ActivityManager::InitializeActivities() {
    if (isActivitiesInitialized) {
        return;
    }
    for (const engine::Handle<Activity>& handle : activities) {
        if (Activity* activity = handle.Get()) {
            activity->Init();
            // Switched off after Init so that only an activity switched on by Prepare passes its
            // own ActiveSelf filter.
            activity->GetGameObject()->SetActive(false);
        }
    }
    isActivitiesInitialized = true;
}

// Tied to the manager: they end with it, or when the bus is rebuilt at the next scene start.
void ActivityManager::SubscribeGameEvents() {
    GameEvents::Receive<GameEvents::ActivityPrepare>()
        .Subscribe([this](const auto& data) { OnActivityPrepare(data); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ActivityPrepareComplete>()
        .Subscribe([this](const auto& data) { OnActivityPrepareComplete(data); })
        .AddTo(this);
    GameEvents::Receive<GameEvents::ActivityComplete>()
        .Subscribe([this](const auto& data) { OnActivityComplete(data); })
        .AddTo(this);
}

void ActivityManager::OnActivityPrepare(const GameEvents::ActivityPrepare& data) {
    if (!CanPrepareActivity()) {
        engine::Log::Error(
            "Activity cannot be prepared. Either CurrentActivity is not null or cannot prepare "
            "Activity while CurrentActivity is not null.",
            Name());
        return;
    }
    Activity* requested = data.Activity.Get();
    const auto found = std::find(activities.begin(), activities.end(), requested);
    // The null test keeps a record without a live activity away from Prepare, whatever the search
    // returned.
    if (requested && found != activities.end()) {
        requested->Prepare();
        return;
    }
    engine::Log::Error(
        "UnregisteredActivity Error: This happens when an unregistered activity was scheduled "
        "to prepare. Make sure ActivityManager.GetAllActivities() is executed before preparing "
        "any Activity.\n");
}

void ActivityManager::OnActivityPrepareComplete(const GameEvents::ActivityPrepareComplete& data) {
    // Taken from the record, so an activity that announces itself without a prepare request also
    // becomes current.
    Current() = data.Activity;
}

void ActivityManager::OnActivityComplete(const GameEvents::ActivityComplete&) {
    // Clears the slot whichever activity completed; the record is not examined.
    Current().Reset();
}
