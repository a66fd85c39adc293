#pragma once

#include <utility>

#include "engine/scene/Handle.h"

// Wraps a member handler for a subscription that is not tied to the component: it stays
// subscribed until the bus is rebuilt, but never calls into a component that was destroyed.
template <class C, class Event>
auto WhileAlive(C* component, void (C::*handler)(const Event&)) {
    return [self = engine::Handle<C>(component), handler](const Event& event) {
        if (C* alive = self.Get()) {
            (alive->*handler)(event);
        }
    };
}
