/*
 * Keeps an on/off value and makes the knob, the picture and the listeners follow it. Presses go
 * through Toggle to SetState, which code can also call directly, so both have the same effects.
 * Start only wires the button: the knob and picture stay as laid out until the first SetState.
 */
#include "screens/common/ToggleButton.h"

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

void ToggleButton::Describe(engine::TypeDescription<ToggleButton>& type) {
    type.Field("slider", &ToggleButton::slider)
        .Field("bgImage", &ToggleButton::bgImage)
        .Field("sprOff", &ToggleButton::sprOff)
        .Field("sprOn", &ToggleButton::sprOn);
}

void ToggleButton::Start() {
    button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("ToggleButton: no Button on its object; the switch cannot be pressed",
                           Name());
        return;
    }
    const engine::Handle<ToggleButton> self(this);
    button->OnClick().AddListener([self] {
        if (ToggleButton* toggle = self.Get()) {
            toggle->Toggle();
        }
    });
}

void ToggleButton::SetState(bool value) {
    state = value;
    if (engine::Slider* knob = slider.Get()) {
        // A quick second press turns the knob back from where it is.
        engine::Tweens::Kill(knob);
        const engine::Handle<engine::Slider> target(knob);
        // The tween is tagged with the knob as its target, which is what lets the Kill above find
        // it at the next change.
        engine::Tweens::To([target] { return target->Value(); },
                           [target](float position) { target->SetValue(position); },
                           value ? 1.0f : 0.0f, kGlideSeconds)
            .SetTarget(knob);
    }
    if (engine::Image* background = bgImage.Get()) {
        background->SetSprite(value ? sprOn : sprOff);
    }
    // Raised last, so a listener that asks State() already gets the new value.
    onToggle.Raise(state);
}
