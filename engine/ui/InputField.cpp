/*
 * Edits UTF-8 text while focused and reports changes through two events. Typed input, whether from
 * Update or Type, goes through TypeCharacters, and every text change ends in Set, which applies
 * the limit, refreshes the label and notifies. Focus comes from a click, selection or Type, and
 * ends through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// UTF-8 bytes after the first of a character have the top bits 10, so counting the other bytes
// counts characters.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        count += IsContinuationByte(c) ? 0 : 1;
    }
    return count;
}

// The text cut after `limit` characters, never inside one.
std::string CutToCharacters(std::string text, int limit) {
    if (limit <= 0) {
        return text;
    }
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Stops at the first byte of the character past the limit: "abc" with limit 2 is cut at
        // index 2.
        if (!IsContinuationByte(text[i]) && characters++ == static_cast<std::size_t>(limit)) {
            text.resize(i);
            break;
        }
    }
    return text;
}

// Removes bytes back to and including the character's first one, so a two-byte character goes in
// one step.
void EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (!IsContinuationByte(last)) {
            return;
        }
    }
}

}  // namespace

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    // Cuts the present text to the new limit, which can raise OnValueChanged.
    Set(text_, true);
}

void InputField::SetTextComponent(engine::Text* label) {
    textComponent_ = label;
    ShowText();
}

void InputField::ActivateInputField() {
    if (AcceptsInput()) {
        focused_ = true;
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a handler that ends the edit again does not raise it twice.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

bool InputField::Type(std::string_view characters) {
    if (!AcceptsInput()) {
        return false;
    }
    EventSystem& events = GetGameObject()->GetWorld().Service<EventSystem>();
    if (events.CurrentSelectedGameObject() != GetGameObject()) {
        events.SetSelectedGameObject(GetGameObject());
    }
    // Still needed when the field is already selected but a line break has ended its edit.
    ActivateInputField();
    TypeCharacters(characters);
    return true;
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Update() {
    if (focused_) {
        TypeCharacters(Input::InputString());
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Set(std::string text, bool notify) {
    text = CutToCharacters(std::move(text), characterLimit_);
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    ShowText();
    if (notify) {
        onValueChanged_.Invoke(text_);
    }
}

void InputField::TypeCharacters(std::string_view characters) {
    // Focus is checked at every step because a line break or an event handler can end the edit;
    // the remaining characters are then dropped.
    for (std::size_t i = 0; i < characters.size() && focused_; ++i) {
        const char c = characters[i];
        if (c == '\n' || c == '\r') {
            DeactivateInputField();
        } else if (c == '\b') {
            std::string shorter = text_;
            EraseLastCharacter(shorter);
            SetText(std::move(shorter));
        } else {
            std::size_t end = i + 1;
            while (end < characters.size() && IsContinuationByte(characters[end])) {
                ++end;
            }
            // A full field skips the character but reads on, so a later backspace or line break
            // still works.
            if (characterLimit_ == 0 ||
                CountCharacters(text_) < static_cast<std::size_t>(characterLimit_)) {
                SetText(text_ + std::string(characters.substr(i, end - i)));
            }
            // Leaves i on the character's last byte, and the loop's increment moves to the next
            // one.
            i = end - 1;
        }
    }
}

void InputField::ShowText() {
    if (engine::Text* label = textComponent_.Get()) {
        label->SetText(text_);
    }
}

}  // namespace engine
