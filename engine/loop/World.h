#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/loop/Clock.h"
#include "engine/loop/FramePhase.h"
#include "engine/loop/RoutineScheduler.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Object;
class StreamScheduler;

// Loads a scene by name into the world; returns false (after logging why) when it cannot.
using SceneLoader = std::function<bool(const std::string& sceneName)>;

// One game world: its objects, clock, routines, stream scheduler and the per-world state of the
// engine modules. Everything process-wide in the familiar engine is per world here, and the
// current world is per thread, so independent games can run on separate threads.
class World {
  public:
    // The new world becomes the thread's current world until it is destroyed.
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // Runs one frame after the given real time has passed.
    void Step(float realDeltaSeconds);

    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }
    RoutineScheduler& Routines() { return routines_; }
    StreamScheduler& Streams() { return *streams_; }

    // The module state of type T for this world, created on first use with T(World&) or T().
    template <class T>
    T& Service();
    void AddFrameHook(FramePhase phase, std::function<void()> hook);

    GameObject* CreateGameObject(std::string name);
    // Destroys at the end of the frame (after an optional delay of game time).
    void Destroy(Object* object, float delaySeconds = 0.0f);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);
    // Activates several objects as one, as a scene load does: all of them read active before
    // the first Awake runs, so start-up code can find the others.
    void ActivateTogether(const std::vector<GameObject*>& objects);

    // Live objects in creation order; roots have no parent.
    std::vector<GameObject*> Objects() const;
    std::vector<GameObject*> RootObjects() const;
    // The first active object with that name, or null.
    GameObject* Find(const std::string& name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Scene management: the load happens at the start of the next frame.
    void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
    void LoadScene(const std::string& name);
    // Replaces the scene now; used by the driver before the first frame.
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }

    // Called by physics for both objects of a trigger contact; reaches disabled components too.
    void SendTriggerEnter(GameObject* target, Collider* other);
    void SendTriggerExit(GameObject* target, Collider* other);

  private:
    friend class GameObject;
    friend class Component;

    struct ServiceSlot {
        std::type_index type;
        std::shared_ptr<void> instance;
    };
    struct DelayedDestroy {
        double at;
        std::shared_ptr<bool> alive;
        Object* object;
    };

    void RegisterComponent(Component* component);
    void OnActiveChanged(GameObject* object, bool active);
    void Enable(Component* component);
    void Disable(Component* component);
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    // Stops the component's routines and sends OnDestroy; it is freed at the end of the frame.
    void Retire(Component* component);
    void RunStarts();
    void RunFixedSteps();
    void RunHooks(FramePhase phase);
    template <class Hook>
    void ForEachStarted(Hook hook);
    void EndOfFrame();
    void UnloadScene();
    void Compact();

    Clock clock_;
    RoutineScheduler routines_;
    std::unique_ptr<StreamScheduler> streams_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Registered components whose Start has not run yet, in registration order.
    std::vector<Component*> unstarted_;
    std::vector<DelayedDestroy> pendingDestroys_;
    std::vector<std::pair<FramePhase, std::function<void()>>> hooks_;
    std::vector<ServiceSlot> services_;
    SceneLoader sceneLoader_;
    std::string activeScene_;
    std::string pendingScene_;
    double fixedAccumulator_ = 0.0;
    bool hasDeadEntries_ = false;
    World* previous_ = nullptr;
};

template <class T>
T& World::Service() {
    for (auto& slot : services_) {
        if (slot.type == typeid(T)) {
            return *static_cast<T*>(slot.instance.get());
        }
    }
    std::shared_ptr<T> instance;
    if constexpr (std::is_constructible_v<T, World&>) {
        instance = std::make_shared<T>(*this);
    } else {
        instance = std::make_shared<T>();
    }
    T& ref = *instance;
    services_.push_back({typeid(T), std::move(instance)});
    return ref;
}

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
        if (!object->IsAlive() || (!includeInactive && !object->ActiveInHierarchy())) {
            continue;
        }
        for (T* component : object->GetComponents<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : objects_) {
        if (!object->IsAlive() || (!includeInactive && !object->ActiveInHierarchy())) {
            continue;
        }
        if (T* component = object->GetComponent<T>()) {
            return component;
        }
    }
    return nullptr;
}

}  // namespace engine
