#include "core/ActivityManager.h"

#include <algorithm>

#include "core/WhileAlive.h"
#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"

void ActivityManager::Describe(engine::TypeDescription<ActivityManager>& type) {
    type.Field("canPrepareWhileActive", &ActivityManager::canPrepareWhileActive);
}

void ActivityManager::Init() {
    InitializeSingleton(this, false);
    GetAllActivities();
    InitializeActivities();
    SubscribeGameEvents();
}

engine::Handle<Activity>& ActivityManager::Current() {
    thread_local engine::Handle<Activity> currentActivity;
    return currentActivity;
}

void ActivityManager::GetAllActivities() {
    activities = GetComponentsInChildren<Activity>(true);
    Current().Reset();
}

bool ActivityManager::CanPrepareActivity() const {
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
    for (Activity* activity : activities) {
        activity->Init();
        activity->GetGameObject()->SetActive(false);
    }
    isActivitiesInitialized = true;
}

// Not tied to the manager: these end when the bus is rebuilt at the next scene start.
void ActivityManager::SubscribeGameEvents() {
    GameEvents::Receive<GameEvents::ActivityPrepare>().Subscribe(
        WhileAlive(this, &ActivityManager::OnActivityPrepare));
    GameEvents::Receive<GameEvents::ActivityPrepareComplete>().Subscribe(
        WhileAlive(this, &ActivityManager::OnActivityPrepareComplete));
    GameEvents::Receive<GameEvents::ActivityComplete>().Subscribe(
        WhileAlive(this, &ActivityManager::OnActivityComplete));
}

void ActivityManager::OnActivityPrepare(const GameEvents::ActivityPrepare& data) {
    if (!CanPrepareActivity()) {
        engine::Log::Error(
            "Activity cannot be prepared. Either CurrentActivity is not null or cannot prepare "
            "Activity while CurrentActivity is not null.",
            this);
        return;
    }
    Activity* requested = data.Activity.Get();
    const auto found = std::find(activities.begin(), activities.end(), requested);
    if (requested && found != activities.end()) {
        (*found)->Prepare();
        return;
    }
    engine::Log::Error(
        "UnregisteredActivity Error: This happens when an unregistered activity was scheduled "
        "to prepare. Make sure ActivityManager.GetAllActivities() is executed before preparing "
        "any Activity.\n");
}

void ActivityManager::OnActivityPrepareComplete(const GameEvents::ActivityPrepareComplete& data) {
    Current() = data.Activity;
}

void ActivityManager::OnActivityComplete(const GameEvents::ActivityComplete&) {
    Current().Reset();
}
