/*
 * Keeps a scene node's component list and its cached hierarchy activity in step with the world.
 * Changes of activity and parent meet in OnHierarchyChanged, which refreshes the cache down the
 * tree and tells the world only if this object's own result flipped. Components enter through
 * Attach, which registers them with the world before any enabling.
 */
#include "engine/scene/GameObject.h"

#include "engine/loop/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject* GameObject::Create(std::string name) {
    return World::Current().CreateGameObject(std::move(name));
}

GameObject::GameObject(World& world, std::string name) : world_(&world) {
    SetName(std::move(name));
}

GameObject::~GameObject() = default;

// Writes this object's flag before visiting the children, because a child reads its parent's
// cached flag instead of walking up to the root.
void GameObject::RefreshActiveInHierarchy() {
    GameObject* parent = transform_ ? ParentObject() : nullptr;
    activeInHierarchy_ =
        activeSelf_ && !destroying_ && IsAlive() && (!parent || parent->activeInHierarchy_);
    if (transform_) {
        for (Transform* child : transform_->Children()) {
            child->GetGameObject()->RefreshActiveInHierarchy();
        }
    }
}

void GameObject::OnHierarchyChanged(bool wasActive) {
    RefreshActiveInHierarchy();
    if (activeInHierarchy_ != wasActive) {
        world_->OnActiveChanged(this, activeInHierarchy_);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) {
        return;
    }
    // Must be read before the refresh overwrites it. Under an inactive parent it is false before
    // and after, so activeSelf_ changes without the world being told.
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    OnHierarchyChanged(wasActive);
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> children;
    children.reserve(transform_->Children().size());
    for (Transform* child : transform_->Children()) {
        children.push_back(child->GetGameObject());
    }
    return children;
}

std::vector<Component*> GameObject::ComponentPointers() const {
    std::vector<Component*> live;
    live.reserve(components_.size());
    for (const auto& component : components_) {
        if (IsLive(component.get())) {
            live.push_back(component.get());
        }
    }
    return live;
}

void GameObject::Own(Subscription subscription) {
    // Otherwise the subscription is not stored, and the by-value parameter ends with the call.
    if (IsAlive() && !destroying_) {
        subscriptions_.push_back(std::move(subscription));
    }
}

void GameObject::SetFrameCallbacks(Component& component, std::uint8_t callbacks) {
    component.frameCallbacks_ = callbacks;
}

bool GameObject::IsLive(const Component* component) {
    return !component->destroyed_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    if (transform_ && As<Transform>(raw)) {
        // Every object has exactly one transform; a second one is ignored.
        return;
    }
    // Set before registration, so the world receives a component that already knows its object.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    world_->RegisterComponent(raw);
    if (ActiveInHierarchy()) {
        world_->Enable(raw);
    }
}

}  // namespace engine
