#include "engine/loop/World.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/rx/StreamScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

World*& CurrentWorld() {
    thread_local World* world = nullptr;
    return world;
}

}  // namespace

World::World() : routines_(*this), streams_(std::make_unique<StreamScheduler>(*this)) {
    previous_ = CurrentWorld();
    CurrentWorld() = this;
}

World::~World() {
    World* outer = CurrentWorld();
    CurrentWorld() = this;
    for (GameObject* root : RootObjects()) {
        DestroyNow(root);
    }
    Compact();
    while (!services_.empty()) {
        services_.pop_back();
    }
    streams_.reset();
    CurrentWorld() = outer == this ? previous_ : outer;
}

World& World::Current() {
    World* world = CurrentWorld();
    if (!world) {
        throw std::logic_error("No engine world exists on this thread");
    }
    return *world;
}

World* World::TryCurrent() {
    return CurrentWorld();
}

void World::Step(float realDeltaSeconds) {
    realDeltaSeconds = std::max(realDeltaSeconds, 0.0f);
    clock_.unscaledDeltaTime = realDeltaSeconds;
    clock_.unscaledTime += realDeltaSeconds;
    clock_.deltaTime = std::min(realDeltaSeconds, clock_.maximumDeltaTime) * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.smoothDeltaTime = clock_.frameCount == 0
                                 ? clock_.deltaTime
                                 : clock_.smoothDeltaTime * 0.8f + clock_.deltaTime * 0.2f;
    ++clock_.frameCount;

    if (!pendingScene_.empty()) {
        std::string scene = std::exchange(pendingScene_, {});
        LoadSceneNow(scene);
    }
    RunStarts();
    RunFixedSteps();
    RunHooks(FramePhase::Input);
    ForEachStarted([](Component* component) { component->Update(); });
    streams_->Tick();
    routines_.Tick();
    RunHooks(FramePhase::AfterUpdate);
    ForEachStarted([](Component* component) { component->LateUpdate(); });
    RunHooks(FramePhase::Render);
    EndOfFrame();
}

void World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.emplace_back(phase, std::move(hook));
}

void World::RunHooks(FramePhase phase) {
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].first == phase) {
            auto hook = hooks_[i].second;
            hook();
        }
    }
}

template <class Hook>
void World::ForEachStarted(Hook hook) {
    // Components added during the pass wait for their Start in the next frame. Destroyed ones
    // stay allocated, and listed, until the end of the frame.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        // enabledNotified_ is "active and enabled", kept on the component itself so this pass
        // does not touch every game object.
        if (component->started_ && component->enabledNotified_) {
            hook(component);
        }
    }
}

void World::RunStarts() {
    // Start may add components; they start in this same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i];
        if (!component->started_ && component->IsActiveAndEnabled()) {
            component->started_ = true;
            component->Start();
        }
    }
    std::erase_if(unstarted_, [](const Component* c) { return c->started_ || c->destroyed_; });
}

void World::RunFixedSteps() {
    const double step = clock_.fixedDeltaTime;
    fixedAccumulator_ = std::min<double>(fixedAccumulator_ + clock_.deltaTime,
                                         std::max(clock_.maximumDeltaTime, clock_.fixedDeltaTime));
    // The tolerance keeps steps from being lost to rounding when frames divide the step evenly.
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        clock_.fixedTime += step;
        clock_.inFixedStep = true;
        ForEachStarted([](Component* component) { component->FixedUpdate(); });
        RunHooks(FramePhase::PhysicsStep);
        clock_.inFixedStep = false;
    }
}

GameObject* World::CreateGameObject(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject* object = objects_.back().get();
    object->transform_ = object->AddComponent<Transform>();
    return object;
}

void World::RegisterComponent(Component* component) {
    if (!dynamic_cast<Transform*>(component)) {
        components_.push_back(component);
        unstarted_.push_back(component);
    }
}

void World::Enable(Component* component) {
    if (!component->awoken_) {
        component->awoken_ = true;
        component->Awake();
    }
    // Awake may have deactivated the object or disabled the component.
    if (component->enabled_ && !component->enabledNotified_ && !component->destroyed_ &&
        component->gameObject_->ActiveInHierarchy()) {
        component->enabledNotified_ = true;
        component->OnEnable();
    }
}

void World::Disable(Component* component) {
    if (component->enabledNotified_) {
        component->enabledNotified_ = false;
        component->OnDisable();
    }
}

void World::OnActiveChanged(GameObject* object, bool active) {
    for (Component* component : object->ComponentPointers()) {
        if (component->destroyed_ || object->ActiveInHierarchy() != active) {
            continue;
        }
        if (active) {
            Enable(component);
        } else {
            // Routines end with their object's activity, not with the component's enabled flag.
            Disable(component);
            routines_.StopAllOf(component);
        }
    }
    for (GameObject* child : object->ChildObjects()) {
        if (child->activeSelf_) {
            OnActiveChanged(child, active);
        }
    }
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) {
        return;
    }
    double at =
        delaySeconds > 0.0f ? clock_.time + delaySeconds : -std::numeric_limits<double>::infinity();
    pendingDestroys_.push_back({at, object->AliveFlag(), object});
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyNow(gameObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyNow(component);
    }
}

void World::DestroyNow(Component* component) {
    if (component->destroyed_) {
        return;
    }
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A Transform cannot be destroyed; destroy its game object instead",
                   component->GetGameObject());
        return;
    }
    Disable(component);
    Retire(component);
}

void World::Retire(Component* component) {
    routines_.StopAllOf(component);
    component->destroyed_ = true;
    if (component->awoken_) {
        component->OnDestroy();
    }
    component->MarkDestroyed();
    hasDeadEntries_ = true;
}

void World::DestroyNow(GameObject* object) {
    if (!object->IsAlive() || object->destroying_) {
        return;
    }
    // From here on the object reads inactive, so OnDisable and OnDestroy see it going.
    object->destroying_ = true;
    object->OnHierarchyChanged(object->ActiveInHierarchy());
    for (GameObject* child : object->ChildObjects()) {
        DestroyNow(child);
    }
    for (Component* component : object->ComponentPointers()) {
        if (!component->destroyed_) {
            Retire(component);
        }
    }
    auto disposables = std::move(object->disposeOnDestroy_);
    for (auto& disposable : disposables) {
        disposable.Dispose();
    }
    object->transform_->DetachFromParent();
    object->MarkDestroyed();
    hasDeadEntries_ = true;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) {
        return;
    }
    if (object->transform_->Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root game objects", object);
        return;
    }
    object->persistent_ = true;
}

void World::ActivateTogether(const std::vector<GameObject*>& objects) {
    std::vector<GameObject*> woken;
    for (GameObject* object : objects) {
        if (object->IsAlive() && !object->activeSelf_) {
            const bool wasActive = object->ActiveInHierarchy();
            object->activeSelf_ = true;
            object->RefreshActiveInHierarchy();
            if (!wasActive && object->ActiveInHierarchy()) {
                woken.push_back(object);
            }
        }
    }
    for (GameObject* object : woken) {
        if (object->ActiveInHierarchy()) {
            OnActiveChanged(object, true);
        }
    }
}

std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> live;
    for (const auto& object : objects_) {
        if (object->IsAlive()) {
            live.push_back(object.get());
        }
    }
    return live;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (object->IsAlive() && !object->transform_->Parent()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

GameObject* World::Find(const std::string& name) const {
    for (const auto& object : objects_) {
        if (object->IsAlive() && object->ActiveInHierarchy() && object->Name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

void World::LoadScene(const std::string& name) {
    pendingScene_ = name;
}

bool World::LoadSceneNow(const std::string& name) {
    UnloadScene();
    if (!sceneLoader_) {
        Log::Error("Cannot load scene '" + name + "': no scene loader is installed");
        return false;
    }
    activeScene_ = name;
    return sceneLoader_(name);
}

void World::UnloadScene() {
    for (GameObject* root : RootObjects()) {
        if (!root->persistent_) {
            DestroyNow(root);
        }
    }
}

void World::SendTriggerEnter(GameObject* target, Collider* other) {
    for (Component* component : target->ComponentPointers()) {
        if (!component->destroyed_) {
            component->OnTriggerEnter(other);
        }
    }
}

void World::SendTriggerExit(GameObject* target, Collider* other) {
    for (Component* component : target->ComponentPointers()) {
        if (!component->destroyed_) {
            component->OnTriggerExit(other);
        }
    }
}

void World::EndOfFrame() {
    for (std::size_t i = 0; i < pendingDestroys_.size();) {
        DelayedDestroy entry = pendingDestroys_[i];
        if (!*entry.alive) {
            pendingDestroys_.erase(pendingDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (entry.at <= clock_.time + kClockTolerance) {
            pendingDestroys_.erase(pendingDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            DestroyImmediate(entry.object);
        } else {
            ++i;
        }
    }
    Compact();
}

void World::Compact() {
    if (!hasDeadEntries_) {
        return;
    }
    hasDeadEntries_ = false;
    std::erase_if(components_, [](const Component* c) { return c->destroyed_; });
    std::erase_if(unstarted_, [](const Component* c) { return c->destroyed_; });
    for (auto& object : objects_) {
        std::erase_if(object->components_, [](const auto& c) { return !c->IsAlive(); });
    }
    std::erase_if(objects_, [](const auto& object) { return !object->IsAlive(); });
}

}  // namespace engine
