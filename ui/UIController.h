#pragma once

#include <type_traits>

#include "core/ILifeCycle.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/View.h"

namespace engine {
template <class T>
class TypeDescription;
}

// Base of every screen's controller: subscribes to the bus and drives its view, which starts
// hidden. Derived controllers call the base first in both overrides.
template <class T>
class UIController : public engine::Component, public ILifeCycle {
    static_assert(std::is_base_of_v<::View, T>, "a controller's view derives from View");

  public:
    // The authored view; a derived controller's Describe calls type.Inherit<UIController<T>>().
    static void Describe(engine::TypeDescription<UIController>& type) {
        type.Field("view", &UIController::view);
    }

    ::View* View() const { return view.Get(); }

    void Init() override {
        SubscribeToGameEvents();
        if (!view) {
            engine::Log::Error("UIController: no view is set on '" + Name() + "'", Name());
            return;
        }
        view->Hide();
    }
    void Discard() override {}

  protected:
    virtual void SubscribeToGameEvents() {}

    engine::Handle<T> view;
};
