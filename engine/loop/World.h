#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/DenseTypeIndex.h"
#include "engine/base/Subscription.h"
#include "engine/loop/Clock.h"
#include "engine/loop/FramePhase.h"
#include "engine/loop/RoutineScheduler.h"
#include "engine/math/RandomState.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Object;
class StreamScheduler;

// Loads a scene by name into the world; returns false (after logging why) when it cannot.
using SceneLoader = std::function<bool(const std::string& sceneName)>;

// One game world: its objects, clock, routines, stream scheduler, random sequence and the
// state of every engine module and game manager (its services). Everything process-wide in the
// familiar engine is per world here, and the current world is per thread, so independent games
// run on separate threads and a new world is a new game with nothing to reset.
class World {
  public:
    // The new world becomes the thread's current world until it is destroyed.
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Inline: reached on every publish and every static engine call.
    static World& Current() {
        if (!current_) {
            ThrowNoWorld();
        }
        return *current_;
    }
    static World* TryCurrent() { return current_; }

    // Runs one frame after the given real time has passed.
    void Step(float realDeltaSeconds);

    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }
    RoutineScheduler& Routines() { return routines_; }
    StreamScheduler& Streams() { return *streams_; }
    // For stream operators that must not outlive their world's scheduler.
    std::weak_ptr<StreamScheduler> StreamsRef() const { return streams_; }
    RandomState& Random() { return random_; }

    // The state of type T for this world, created on first use with T(World&) or T(), and
    // destroyed with the world in the reverse order of creation.
    template <class T>
    T& Service();

    // Runs hook in its phase of every frame until the subscription ends.
    Subscription AddFrameHook(FramePhase phase, std::function<void()> hook);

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

    // Ids of this world's objects, from 1 in creation order.
    std::uint64_t NextInstanceId() { return ++lastInstanceId_; }

    // Counts changes of the object hierarchy (an object given a new parent, a rectangle added
    // or removed), so values composed from an object's parents can be kept until it changes.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    void NoteHierarchyChange() { ++hierarchyVersion_; }

  private:
    friend class GameObject;
    friend class Component;

    class FrameHook;
    struct ServiceOwner {
        std::size_t index;
        std::shared_ptr<void> instance;
    };
    struct DelayedDestroy {
        double at;
        std::shared_ptr<bool> alive;
        Object* object;
    };

    [[noreturn]] static void ThrowNoWorld();
    static void MakeCurrent(World* world);
    template <class T>
    T& CreateService(std::size_t index);
    void RegisterComponent(Component* component);
    void OnActiveChanged(GameObject* object, bool active);
    void Enable(Component* component);
    void Disable(Component* component);
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    // Stops the component's routines, ends its subscriptions and sends OnDestroy; it is freed
    // at the end of the frame.
    void Retire(Component* component);
    void RunStarts();
    void RunFixedSteps();
    void RunHooks(FramePhase phase);
    void EndOfFrame();
    void UnloadScene();
    void Compact();

    Clock clock_;
    RandomState random_;
    RoutineScheduler routines_;
    std::shared_ptr<StreamScheduler> streams_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Live objects that lost a component since the last compaction.
    std::vector<GameObject*> objectsLosingComponents_;
    std::vector<Component*> components_;
    // Components are listed for a per-frame callback only when their type overrides it.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    // Components enabled since the last start pass whose Start has not run, in enable order:
    // never-started components that stay inactive cost nothing per frame.
    std::vector<Component*> startsDue_;
    std::vector<DelayedDestroy> pendingDestroys_;
    std::array<std::vector<std::shared_ptr<FrameHook>>, kFramePhaseCount> hooks_;
    // Indexed by service type; owned in creation order by serviceOwners_.
    std::vector<void*> services_;
    std::vector<ServiceOwner> serviceOwners_;
    SceneLoader sceneLoader_;
    std::string activeScene_;
    std::string pendingScene_;
    double fixedAccumulator_ = 0.0;
    std::uint64_t lastInstanceId_ = 0;
    std::uint64_t hierarchyVersion_ = 1;
    bool hasDeadEntries_ = false;
    bool hasEndedHooks_ = false;
    World* previous_ = nullptr;

    static inline thread_local World* current_ = nullptr;
};

template <class T>
T& World::Service() {
    const std::size_t index = DenseTypeIndex<World>::Of<T>();
    if (index < services_.size() && services_[index]) {
        return *static_cast<T*>(services_[index]);
    }
    return CreateService<T>(index);
}

template <class T>
T& World::CreateService(std::size_t index) {
    std::shared_ptr<T> instance;
    if constexpr (std::is_constructible_v<T, World&>) {
        instance = std::make_shared<T>(*this);
    } else {
        instance = std::make_shared<T>();
    }
    // The constructor may have created other services, growing the table.
    if (index >= services_.size()) {
        services_.resize(index + 1, nullptr);
    }
    services_[index] = instance.get();
    serviceOwners_.push_back({index, instance});
    return *instance;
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
