#pragma once

#include "core/ILifeCycle.h"
#include "engine/ui/UIEvent.h"
#include "ui/nav/View.h"

namespace UINavSystem {

// An element of the navigation framework: runs its callback lists when it is initialised,
// shown, hidden and discarded, and tells listeners when it has been shown or hidden.
class UIElement : public View, public ILifeCycle {
  public:
    // The four callback lists, wired by the scene's code.
    class ElementCallbacks {
      public:
        engine::UIEvent<>& OnInitCallback() { return onInitCallback; }
        engine::UIEvent<>& OnShowCallback() { return onShowCallback; }
        engine::UIEvent<>& OnHideCallback() { return onHideCallback; }
        engine::UIEvent<>& OnDiscardCallback() { return onDiscardCallback; }

      private:
        engine::UIEvent<> onInitCallback;
        engine::UIEvent<> onShowCallback;
        engine::UIEvent<> onHideCallback;
        engine::UIEvent<> onDiscardCallback;
    };

    ElementCallbacks& Callbacks() { return callbacks; }
    // Raised after the element has been switched on, respectively off.
    engine::UIEvent<UIElement*>& OnShowEvent() { return onShowEvent; }
    engine::UIEvent<UIElement*>& OnHideEvent() { return onHideEvent; }

    // Switches the object, then runs the show or hide callbacks and raises the event.
    void Toggle(bool state) override;
    void Init() override;
    // Runs the discard callbacks, then destroys its own object.
    void Discard() override;

  private:
    ElementCallbacks callbacks;
    engine::UIEvent<UIElement*> onShowEvent;
    engine::UIEvent<UIElement*> onHideEvent;
};

}  // namespace UINavSystem
