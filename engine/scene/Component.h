#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/loop/Routine.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;

// A behaviour attached to a game object. The world calls the life-cycle hooks in the engine's
// usual order: Awake and OnEnable at activation, Start before the first Update, then FixedUpdate,
// Update and LateUpdate every frame while the component is enabled and its object active. A hook
// that throws is logged with the component's name; the frame goes on.
class Component : public Object {
  public:
    ~Component() override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;

    // A component shares its object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs the routine at once up to its first wait; it then resumes after the frame's updates.
    // A component whose object is inactive cannot start routines (logged, empty handle).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    // Calls action after the given seconds of game time, as a routine of this component.
    RoutineHandle Invoke(std::function<void()> action, float seconds);

    // Keeps the subscription until this component is destroyed (its object may live on).
    // `subscription.AddTo(this)` calls this.
    void Own(Subscription subscription);

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

  private:
    friend class GameObject;
    friend class World;

    // The per-frame hooks a component type overrides: the world lists a component only for
    // those, so a hook left empty costs nothing per frame.
    enum FrameCallback : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    template <class T>
    static constexpr std::uint8_t FrameCallbacksOf();

    GameObject* gameObject_ = nullptr;
    // The type the component was made as; set by GameObject::AddComponent.
    const void* exactType_ = nullptr;
    std::vector<Subscription> subscriptions_;
    std::uint8_t frameCallbacks_ = kFixedUpdate | kUpdate | kLateUpdate;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // Whether OnEnable ran without a matching OnDisable.
    bool enabledNotified_ = false;
    // Whether the component waits in the world's list of starts due.
    bool startQueued_ = false;
    bool destroyed_ = false;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

// T inherits a hook when naming it through T finds Component's own; an override anywhere in
// T's chain (public, protected or private, where this check cannot name it) counts as one.
template <class T>
constexpr std::uint8_t Component::FrameCallbacksOf() {
    std::uint8_t callbacks = 0;
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
                  }) {
        callbacks |= kFixedUpdate;
    }
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
                  }) {
        callbacks |= kUpdate;
    }
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
                  }) {
        callbacks |= kLateUpdate;
    }
    return callbacks;
}

inline bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->ActiveInHierarchy();
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
