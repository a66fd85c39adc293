#pragma once

#include <string>

#include "core/MulticastEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Image;
class Slider;
template <class T>
class TypeDescription;
}  // namespace engine

// An on/off switch: a press on the button of its object flips it; the knob (a slider from 0,
// off, to 1, on) glides to its side and the background shows the state's picture.
class ToggleButton : public engine::Component {
  public:
    static constexpr float kGlideSeconds = 0.2f;

    static void Describe(engine::TypeDescription<ToggleButton>& type);

    bool State() const { return state; }
    // Raises OnToggle even when the state does not change.
    void SetState(bool value);
    void Toggle() { SetState(!state); }
    // Raised with the new state at every setting of it.
    MulticastEvent<bool>& OnToggle() { return onToggle; }
    engine::Button* Button() const { return button.Get(); }

  protected:
    void Start() override;

  private:
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Image> bgImage;
    // Sprite resource names.
    std::string sprOff;
    std::string sprOn;
    engine::Handle<engine::Button> button;
    bool state = false;
    MulticastEvent<bool> onToggle;
};
