/*
 * Runs a stored action at most once across all copies of a handle, because the copies share one
 * state holding the action and its flag.
 */
#include "engine/rx/Disposable.h"

#include "engine/scene/Component.h"

namespace engine {

Disposable::Disposable(std::function<void()> dispose)
    : state_(std::make_shared<State>(State{std::move(dispose), false})) {}

void Disposable::Dispose() {
    if (!state_ || state_->disposed) {
        return;
    }
    // Set before the action runs, so a nested Dispose from inside it returns at the check above.
    state_->disposed = true;
    // Move the action out first: disposing may release what owns this disposable.
    auto dispose = std::move(state_->dispose);
    if (dispose) {
        dispose();
    }
}

Disposable Disposable::AddTo(Component* component) const {
    if (component && component->IsAlive()) {
        component->GetGameObject()->DisposeOnDestroy(*this);
    } else {
        // With no live component to wait for, the shared state ends now, so the returned copy is
        // already disposed.
        Disposable(*this).Dispose();
    }
    return *this;
}

void CompositeDisposable::Dispose() {
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items) {
        item.Dispose();
    }
}

}  // namespace engine
