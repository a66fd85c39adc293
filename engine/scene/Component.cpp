/*
 * Forwards naming, activation and routine calls from a component to its game object and that
 * object's world. These methods dereference gameObject_ unchecked, so the component must be
 * attached first. Once destroyed_ is set, enabling, starting routines and keeping subscriptions
 * are all refused.
 */
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/loop/World.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const {
    return gameObject_->GetTransform();
}

const std::string& Component::Name() const {
    return gameObject_->Name();
}

void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

const std::string& Component::Tag() const {
    return gameObject_->Tag();
}

bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) {
        return;
    }
    // Stored before the world is told, so code reached from that call reads the new value. Under
    // an inactive object only this flag changes.
    enabled_ = enabled;
    if (!gameObject_->ActiveInHierarchy()) {
        return;
    }
    World& world = gameObject_->GetWorld();
    enabled ? world.Enable(this) : world.Disable(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity matters here: a disabled component on an active object can still
    // start routines.
    if (destroyed_ || !gameObject_->ActiveInHierarchy()) {
        Log::Error(
            "Routine couldn't be started because the game object '" + Name() + "' is inactive",
            Name());
        return {};
    }
    return gameObject_->GetWorld().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    gameObject_->GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    gameObject_->GetWorld().Routines().StopAllOf(this);
}

namespace {

// Takes the action by value so the coroutine frame owns it across the wait, after the caller's
// arguments are gone.
Routine InvokeAfter(std::function<void()> action, float seconds) {
    co_await WaitSeconds{seconds};
    action();
}

}  // namespace

void Component::Own(Subscription subscription) {
    // A retired component keeps nothing: the subscription ends here.
    if (!destroyed_) {
        subscriptions_.push_back(std::move(subscription));
    }
}

// Goes through StartRoutine, so an inactive object gets the logged error and an empty handle, and
// the action never runs.
RoutineHandle Component::Invoke(std::function<void()> action, float seconds) {
    return StartRoutine(InvokeAfter(std::move(action), seconds));
}

}  // namespace engine
