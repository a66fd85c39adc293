#pragma once

#include "core/MulticastEvent.h"
#include "engine/scene/Component.h"

// Base of every screen's view: holds the screen's widgets and shows or hides its object.
class View : public engine::Component {
  public:
    // Raised just before the view is shown or hidden, while its object still has the old state.
    MulticastEvent<>& OnShow() { return onShow; }
    MulticastEvent<>& OnHide() { return onHide; }

    virtual void Show();
    virtual void Hide();

  private:
    MulticastEvent<> onShow;
    MulticastEvent<> onHide;
};
