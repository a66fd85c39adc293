/*
 * Runs one world: its clock, the frame order, component callbacks and the lifetime of its game
 * objects. A step advances the clock, loads a queued scene, then runs starts, fixed steps,
 * updates, streams, routines and late updates, with the phase hooks in their places between them.
 * Destruction has two stages: callbacks run and things are marked dead first, and memory is freed
 * when the lists are compacted at the end of the frame. The passes rely on this, as they hold raw
 * pointers while callbacks create and destroy objects.
 */
#include "engine/loop/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/loop/StreamScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::string TypeNameOf(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it is released with std::free; if it fails,
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// The one place a component's callback is called from the frame: a throw is logged with the
// component as context and ends that callback only.
template <class Callback>
void Guarded(Component& component, std::string_view hook, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{} of {} failed: {}", hook, TypeNameOf(component), error.what()),
                   component.Name());
    } catch (...) {
        Log::Error(fmt::format("{} of {} failed with an exception that is not a std::exception",
                               hook, TypeNameOf(component)),
                   component.Name());
    }
}

}  // namespace

class World::FrameHook final : public Connection {
  public:
    FrameHook(World& world, std::function<void()> run) : run(std::move(run)), world_(world) {}

    // The function stays until the end of the frame: it may be running now.
    void Disconnect() override {
        if (active) {
            active = false;
            // Tells EndOfFrame that there is something to sweep, so frames in which no hook ended
            // skip that work.
            world_.hasEndedHooks_ = true;
        }
    }
    bool Connected() const override { return active; }

    std::function<void()> run;
    bool active = true;

  private:
    World& world_;
};

void World::MakeCurrent(World* world) {
    current_ = world;
    // The random state follows the current world, so switching worlds must go through here rather
    // than set current_ alone.
    RandomState::Install(world ? &world->Random() : nullptr);
}

void World::ThrowNoWorld() {
    throw std::logic_error("No engine world exists on this thread");
}

World::World() : routines_(*this), streams_(std::make_shared<StreamScheduler>(*this)) {
    // Worlds can nest on a thread: the one that was current is remembered and comes back when this
    // one ends.
    previous_ = current_;
    MakeCurrent(this);
}

World::~World() {
    // Teardown callbacks must find this world through Current(), even if another world is current
    // at the moment.
    World* outer = current_;
    MakeCurrent(this);
    for (GameObject* root : RootObjects()) {
        DestroyNow(root);
    }
    Compact();
    // Services go in the reverse order of creation; one may still reach another on its way.
    while (!serviceOwners_.empty()) {
        // The entry leaves the list and its slot is cleared before the instance is released, so
        // neither refers to it while it is being torn down.
        ServiceOwner owner = std::move(serviceOwners_.back());
        serviceOwners_.pop_back();
        services_[owner.index] = nullptr;
        owner.instance.reset();
    }
    streams_.reset();
    for (auto& hooks : hooks_) {
        hooks.clear();
    }
    // If this world was current, the one before it takes over; otherwise the world that was
    // current stays so.
    MakeCurrent(outer == this ? previous_ : outer);
}

void World::Step(float realDeltaSeconds) {
    realDeltaSeconds = std::max(realDeltaSeconds, 0.0f);
    clock_.unscaledDeltaTime = realDeltaSeconds;
    clock_.unscaledTime += realDeltaSeconds;
    // The cap applies before the scale: a real frame of 0.5 s with a maximum of 0.25 s and a scale
    // of 2 gives 0.5 s of game time, while the unscaled time takes the full 0.5 s.
    clock_.deltaTime = std::min(realDeltaSeconds, clock_.maximumDeltaTime) * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    // A running average, seeded by the first frame: a smooth value of 0.02 followed by a frame of
    // 0.04 gives 0.016 + 0.008 = 0.024.
    clock_.smoothDeltaTime = clock_.frameCount == 0
                                 ? clock_.deltaTime
                                 : clock_.smoothDeltaTime * 0.8f + clock_.deltaTime * 0.2f;
    // Counted before any callback runs, so the first step is frame 1, and a routine that suspended
    // between two steps can resume in the next one.
    ++clock_.frameCount;

    if (!pendingScene_.empty()) {
        // Emptied before loading, so a LoadScene call made during the load is kept for the next
        // frame.
        std::string scene = std::exchange(pendingScene_, {});
        LoadSceneNow(scene);
    }
    // Starts come before the fixed steps, because the update passes skip components that have not
    // started.
    RunStarts();
    RunFixedSteps();
    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::EventSystem);
    // Components added during a pass are listed after `count` and wait for their Start in the
    // next frame; destroyed ones stay listed, and allocated, until the end of the frame.
    // enabledNotified_ means "active and enabled", kept on the component itself so this pass
    // does not touch every game object.
    for (std::size_t i = 0, count = updaters_.size(); i < count; ++i) {
        Component& component = *updaters_[i];
        // Tested right before the call, so a component disabled or destroyed earlier in this pass
        // is skipped.
        if (component.started_ && component.enabledNotified_) {
            Guarded(component, "Update", [&] { component.Update(); });
        }
    }
    streams_->Tick();
    routines_.Tick();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animators);
    RunHooks(FramePhase::Kits);
    for (std::size_t i = 0, count = lateUpdaters_.size(); i < count; ++i) {
        Component& component = *lateUpdaters_[i];
        if (component.started_ && component.enabledNotified_) {
            Guarded(component, "LateUpdate", [&] { component.LateUpdate(); });
        }
    }
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);
    EndOfFrame();
}

// The world owns the hook and the subscription refers to it weakly. A hook added while its own
// phase runs waits for that phase's next run; one added for a later phase still runs in this
// frame.
Subscription World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    auto entry = std::make_shared<FrameHook>(*this, std::move(hook));
    hooks_[static_cast<std::size_t>(phase)].push_back(entry);
    return Subscription(std::weak_ptr<Connection>(entry));
}

void World::RunHooks(FramePhase phase) {
    auto& hooks = hooks_[static_cast<std::size_t>(phase)];
    for (std::size_t i = 0, count = hooks.size(); i < count; ++i) {
        // Refers to the hook object itself, not to its list slot, so it stays valid if the running
        // hook adds another and the list reallocates.
        FrameHook& hook = *hooks[i];
        if (!hook.active) {
            continue;
        }
        try {
            hook.run();
        } catch (const std::exception& error) {
            Log::Error(fmt::format("The {} frame hook failed: {}", ToString(phase), error.what()));
        } catch (...) {
            Log::Error(
                fmt::format("The {} frame hook failed with an exception that is not a "
                            "std::exception",
                            ToString(phase)));
        }
    }
}

void World::RunStarts() {
    // Start may enable components; they start in this same pass. A component that is no longer
    // active and enabled leaves the list and comes back when it is enabled again.
    for (std::size_t i = 0; i < startsDue_.size(); ++i) {
        Component& component = *startsDue_[i];
        if (!component.started_ && component.IsActiveAndEnabled()) {
            // Set before the call, so a Start that throws is not tried again.
            component.started_ = true;
            Guarded(component, "Start", [&] { component.Start(); });
        }
    }
    for (Component* component : startsDue_) {
        component->startQueued_ = false;
    }
    startsDue_.clear();
}

void World::RunFixedSteps() {
    // Read once, so a fixed step changed inside FixedUpdate affects this loop from the next frame
    // on.
    const double step = clock_.fixedDeltaTime;
    // Time left over carries to the next frame: with a step of 0.02, a frame of 0.05 runs two
    // steps and keeps 0.01. The cap bounds the catch-up: at a maximum of 1/3 s, at most 16 steps
    // of 0.02 run in one frame. It takes the larger of the two values, so a step longer than the
    // maximum frame time can still fill up.
    fixedAccumulator_ = std::min<double>(fixedAccumulator_ + clock_.deltaTime,
                                         std::max(clock_.maximumDeltaTime, clock_.fixedDeltaTime));
    while (fixedAccumulator_ + kClockTolerance >= step) {
        fixedAccumulator_ -= step;
        clock_.fixedTime += step;
        // Makes Time report the fixed step and fixed time to FixedUpdate and the Physics hooks.
        // Both log exceptions instead of passing them on, so the flag is cleared again below.
        clock_.inFixedStep = true;
        for (std::size_t i = 0, count = fixedUpdaters_.size(); i < count; ++i) {
            Component& component = *fixedUpdaters_[i];
            if (component.started_ && component.enabledNotified_) {
                Guarded(component, "FixedUpdate", [&] { component.FixedUpdate(); });
            }
        }
        RunHooks(FramePhase::Physics);
        clock_.inFixedStep = false;
    }
}

// The world owns the object; the returned pointer is only good until the object is destroyed and
// compacted away. The Transform is added at once because other methods here use transform_ without
// a check.
GameObject* World::CreateGameObject(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject* object = objects_.back().get();
    object->transform_ = object->AddComponent<Transform>();
    return object;
}

void World::RegisterComponent(Component* component) {
    // Transforms stay out of these lists and so get no per-frame callbacks.
    if (GameObject::As<Transform>(component)) {
        return;
    }
    components_.push_back(component);
    // The bits put a component only on the lists of the callbacks it wants, so the passes do not
    // visit the others.
    if (component->frameCallbacks_ & Component::kFixedUpdate) {
        fixedUpdaters_.push_back(component);
    }
    if (component->frameCallbacks_ & Component::kUpdate) {
        updaters_.push_back(component);
    }
    if (component->frameCallbacks_ & Component::kLateUpdate) {
        lateUpdaters_.push_back(component);
    }
}

// Awake runs once, at the first enabling, followed by OnEnable; Start waits for the next RunStarts
// pass. The flags are set before their callbacks, so a nested call neither repeats Awake nor sends
// OnEnable twice.
void World::Enable(Component* component) {
    if (!component->awoken_) {
        component->awoken_ = true;
        Guarded(*component, "Awake", [&] { component->Awake(); });
    }
    // Awake may have deactivated the object or disabled the component.
    if (component->enabled_ && !component->enabledNotified_ && !component->destroyed_ &&
        component->gameObject_->ActiveInHierarchy()) {
        component->enabledNotified_ = true;
        // startQueued_ prevents a second entry when a component is disabled and enabled again
        // before its Start.
        if (!component->started_ && !component->startQueued_) {
            component->startQueued_ = true;
            startsDue_.push_back(component);
        }
        Guarded(*component, "OnEnable", [&] { component->OnEnable(); });
    }
}

void World::Disable(Component* component) {
    // OnDisable is sent only after a matching OnEnable, so disabling twice has no effect.
    if (component->enabledNotified_) {
        component->enabledNotified_ = false;
        Guarded(*component, "OnDisable", [&] { component->OnDisable(); });
    }
}

void World::OnActiveChanged(GameObject* object, bool active) {
    for (Component* component : object->ComponentPointers()) {
        // Checked again for each component, since a callback may switch the object back; the
        // remaining components are then left alone.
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
        // A child that is itself switched off was inactive before and stays so, so its subtree
        // needs no callbacks.
        if (child->activeSelf_) {
            OnActiveChanged(child, active);
        }
    }
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) {
        return;
    }
    // Without a delay the time is minus infinity, so the entry is due at the end of this frame. A
    // delay of 2 s requested at game time 10 is due at 12, and a time scale of 0 holds it back.
    double at =
        delaySeconds > 0.0f ? clock_.time + delaySeconds : -std::numeric_limits<double>::infinity();
    // The shared alive flag lets EndOfFrame see that the object has died meanwhile without
    // touching a pointer that may have been freed.
    pendingDestroys_.push_back({at, object->AliveFlag(), object});
}

// Runs the callbacks before returning, but the memory stays until Compact, so pointers held by a
// pass in progress remain readable.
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
    if (GameObject::As<Transform>(component)) {
        Log::Error("A Transform cannot be destroyed; destroy its game object instead",
                   component->Name());
        return;
    }
    // OnDisable comes before OnDestroy, and is sent while the component is not yet marked
    // destroyed.
    Disable(component);
    Retire(component);
}

void World::Retire(Component* component) {
    routines_.StopAllOf(component);
    // Set before OnDestroy, so destroying the component again from its own callback returns early.
    component->destroyed_ = true;
    // A component that never had Awake gets no OnDestroy either.
    if (component->awoken_) {
        Guarded(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
    // Ended after OnDestroy, which may still publish; moved out first, since ending one can
    // run code that reaches this component again.
    auto subscriptions = std::move(component->subscriptions_);
    subscriptions.clear();
    component->MarkDestroyed();
    hasDeadEntries_ = true;
    // A dying object drops its components all at once; others drop just this one.
    if (GameObject* object = component->GetGameObject(); !object->destroying_) {
        objectsLosingComponents_.push_back(object);
    }
}

// Children go before the object's own components, so a child's OnDestroy runs while the components
// of its parent have not been retired by this call. destroying_ stops a callback from entering the
// same destruction again.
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
    auto subscriptions = std::move(object->subscriptions_);
    subscriptions.clear();
    object->transform_->DetachFromParent();
    object->MarkDestroyed();
    hasDeadEntries_ = true;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object || !object->IsAlive()) {
        return;
    }
    // UnloadScene looks at the flag on roots alone, and destroying a root takes its children
    // along, so a flag on a child would not protect it.
    if (object->transform_->Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root game objects", object->Name());
        return;
    }
    object->persistent_ = true;
}

// Sets the flags of the whole group first and sends callbacks afterwards, so an Awake or OnEnable
// in one object already finds the others active. If a parent and its child are both listed, the
// child may be visited twice; Enable skips components that have already been notified.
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
        // An earlier object's callback may have switched this one off again.
        if (object->ActiveInHierarchy()) {
            OnActiveChanged(object, true);
        }
    }
}

std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> live;
    for (const auto& object : objects_) {
        // Destroyed objects remain in objects_ until Compact, so lookups have to filter them out.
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

// Returns the first match in creation order; inactive objects are not found.
GameObject* World::Find(const std::string& name) const {
    for (const auto& object : objects_) {
        if (object->IsAlive() && object->ActiveInHierarchy() && object->Name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

void World::LoadScene(const std::string& name) {
    // Takes effect at the start of the next Step. A later call before then replaces the name, and
    // an empty name cancels the request.
    pendingScene_ = name;
}

bool World::LoadSceneNow(const std::string& name) {
    // The old scene goes first, so without a loader the world is left with just its persistent
    // objects.
    UnloadScene();
    if (!sceneLoader_) {
        Log::Error("Cannot load scene '" + name + "': no scene loader is installed");
        return false;
    }
    // Set before the loader runs, so code woken by the load already sees the new name.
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
        // Neither the enabled nor the started state is tested, so disabled components receive
        // trigger messages too.
        if (!component->destroyed_) {
            Guarded(*component, "OnTriggerEnter", [&] { component->OnTriggerEnter(other); });
        }
    }
}

void World::SendTriggerExit(GameObject* target, Collider* other) {
    for (Component* component : target->ComponentPointers()) {
        if (!component->destroyed_) {
            Guarded(*component, "OnTriggerExit", [&] { component->OnTriggerExit(other); });
        }
    }
}

void World::EndOfFrame() {
    for (std::size_t i = 0; i < pendingDestroys_.size();) {
        // A copy, because the entry is erased before its object is destroyed, and OnDestroy may
        // append further entries. Those are reached in this same loop, and i stays put after an
        // erase because the next entry moves into its place.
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
    if (hasEndedHooks_) {
        // Cleared before the sweep, so a hook that ends while another is being released is noted
        // for the next frame.
        hasEndedHooks_ = false;
        for (auto& hooks : hooks_) {
            std::erase_if(hooks, [](const auto& hook) { return !hook->active; });
        }
    }
    Compact();
}

void World::Compact() {
    if (!hasDeadEntries_) {
        return;
    }
    hasDeadEntries_ = false;
    // The lists below hold raw pointers, so they must drop dead components before the components
    // and objects themselves are freed.
    const auto dead = [](const Component* c) { return c->destroyed_; };
    std::erase_if(components_, dead);
    std::erase_if(fixedUpdaters_, dead);
    std::erase_if(updaters_, dead);
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(startsDue_, dead);
    // Objects are freed only here, so every object noted since the last pass is still readable.
    for (GameObject* object : objectsLosingComponents_) {
        // An object noted more than once does no harm, as the second pass finds nothing left to
        // erase.
        std::erase_if(object->components_, [](const auto& c) { return !c->IsAlive(); });
    }
    objectsLosingComponents_.clear();
    std::erase_if(objects_, [](const auto& object) { return !object->IsAlive(); });
}

std::string_view ToString(FramePhase phase) {
    switch (phase) {
        case FramePhase::Physics:
            return "Physics";
        case FramePhase::Input:
            return "Input";
        case FramePhase::EventSystem:
            return "EventSystem";
        case FramePhase::Tweens:
            return "Tweens";
        case FramePhase::Animators:
            return "Animators";
        case FramePhase::Kits:
            return "Kits";
        case FramePhase::Layout:
            return "Layout";
        case FramePhase::Render:
            return "Render";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

}  // namespace engine
