#pragma once

#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// Helpers for the menus' controllers over the parts of their views. A part the layout left
// unset is skipped rather than dereferenced.

// Runs action(owner) at every press of the button while the owner lives. A button the layout
// did not set is logged once here, naming the view's field.
template <class Owner, class Action>
void OnPress(engine::Button* button, Owner* owner, std::string_view field, Action action) {
    if (!button) {
        engine::Log::Error(owner->Name() + ": the view's " + std::string(field) +
                               " is not set; it cannot be pressed",
                           owner->Name());
        return;
    }
    const engine::Handle<Owner> self(owner);
    button->OnClick().AddListener([self, action] {
        if (Owner* live = self.Get()) {
            action(*live);
        }
    });
}

inline void SetText(engine::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

inline void SetShown(engine::Component* part, bool shown) {
    if (part) {
        part->GetGameObject()->SetActive(shown);
    }
}

inline void SetShown(engine::GameObject* part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}
