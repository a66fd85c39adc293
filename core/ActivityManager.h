#pragma once

#include <typeinfo>
#include <vector>

#include "core/Activity.h"
#include "core/GameEvents.h"
#include "core/ILifeCycle.h"
#include "core/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {
template <class T>
class TypeDescription;
}

// Owns the activities below its object: initialises them switched off, prepares the one a
// record asks for and tracks which one is current.
class ActivityManager : public Singleton<ActivityManager>, public ILifeCycle {
  public:
    static Activity* CurrentActivity() { return Current().Get(); }
    // The live activities, in the order they were found.
    std::vector<Activity*> Activities() const;

    static void Describe(engine::TypeDescription<ActivityManager>& type);

    // Authored: lets ActivityPrepare be honoured while an activity is current.
    void SetCanPrepareWhileActive(bool allowed) { canPrepareWhileActive = allowed; }

    void Init() override;
    void Discard() override {}
    void GetAllActivities();
    bool CanPrepareActivity() const;
    void DestroySingleton() override;

    // The first activity of exactly type T (not a subclass); unless includeDisabled, its own
    // object must be switched on.
    template <class T>
    static T* GetActivityOfType(bool includeDisabled) {
        ActivityManager* manager = Instance();
        if (!manager) {
            return nullptr;
        }
        for (const engine::Handle<Activity>& handle : manager->activities) {
            Activity* activity = handle.Get();
            if (activity && typeid(*activity) == typeid(T) &&
                (includeDisabled || activity->GetGameObject()->ActiveSelf())) {
                return static_cast<T*>(activity);
            }
        }
        return nullptr;
    }

  private:
    void InitializeActivities();
    void SubscribeGameEvents();
    void OnActivityPrepare(const GameEvents::ActivityPrepare& data);
    void OnActivityPrepareComplete(const GameEvents::ActivityPrepareComplete& data);
    void OnActivityComplete(const GameEvents::ActivityComplete& data);

    // The current activity of this world.
    struct CurrentSlot {
        engine::Handle<Activity> activity;
    };
    static engine::Handle<Activity>& Current();

    bool canPrepareWhileActive = false;
    std::vector<engine::Handle<Activity>> activities;
    bool isActivitiesInitialized = false;
};
