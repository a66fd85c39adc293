#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

class Component;
class Transform;
class World;

// A node of the scene: a name, tag, layer and active flag, a transform and its components.
// Game objects are owned by the world; Destroy removes them at the end of the frame.
class GameObject final : public Object {
  public:
    // Creates an active object at the root of the current world's scene.
    static GameObject* Create(std::string name = "GameObject");
    ~GameObject() override;

    Transform* GetTransform() const { return transform_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    World& GetWorld() const { return *world_; }
    // Whether the object survives scene loads.
    bool IsPersistent() const { return persistent_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->exactType_ = &detail::kComponentType<T>;
        SetFrameCallbacks(*raw, T::template FrameCallbacksOf<T>());
        Attach(std::move(component));
        return raw;
    }

    // A snapshot of the live components, safe to iterate while callbacks add or remove some.
    std::vector<Component*> ComponentPointers() const;

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* found = As<T>(component.get()); found && IsLive(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object or the nearest ancestor with an active T.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->ParentObject()) {
            if (!object->ActiveInHierarchy()) {
                continue;
            }
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    GameObject* ParentObject() const;
    std::vector<GameObject*> ChildObjects() const;

    // Keeps the subscription until this object is destroyed: the explicit form, for a
    // subscription that must outlive the component that made it. `subscription.AddTo(object)`
    // calls this.
    void Own(Subscription subscription);

  private:
    friend class World;
    friend class Transform;

    GameObject(World& world, std::string name);
    // Recomputes the cached hierarchy activity of this object and its descendants.
    void RefreshActiveInHierarchy();
    // After a change of parent, activity or destruction state: refreshes the cache and, if
    // this object's activity changed, sends the enable or disable callbacks down the tree.
    void OnHierarchyChanged(bool wasActive);
    static void SetFrameCallbacks(Component& component, std::uint8_t callbacks);
    void Attach(std::unique_ptr<Component> component);
    static bool IsLive(const Component* component);
    // The component as a T, or null. Nothing derives from a final type, so its exact type
    // decides.
    template <class T>
    static T* As(Component* component);

    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = As<T>(component.get()); match && IsLive(component.get())) {
                found.push_back(match);
            }
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        CollectOwn(found);
        for (GameObject* child : ChildObjects()) {
            child->CollectInChildren(found, includeInactive);
        }
    }

    World* world_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Subscription> subscriptions_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached: read for every component in every frame pass.
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
};

}  // namespace engine

#include "engine/scene/Transform.h"

namespace engine {

template <class T>
T* GameObject::As(Component* component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return component->exactType_ == &detail::kComponentType<T> ? static_cast<T*>(component)
                                                                   : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

}  // namespace engine
