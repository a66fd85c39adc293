#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;

// A single-line text entry. Pressing the field focuses it; while focused it takes the frame's
// typed text from the input state, where a backspace deletes the last character and a line
// break ends the edit. Pressing anything else also ends the edit, which raises OnEndEdit with
// the text. Bots and tests type through Type and end with DeactivateInputField. The character
// limit counts characters of UTF-8 text, not bytes.
class InputField final : public Selectable, public IPointerClickHandler {
  public:
    const std::string& Text() const { return text_; }
    // Cut to the character limit; raises OnValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0 is no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    // The label that shows the text; kept up to date.
    engine::Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(engine::Text* label);

    bool IsFocused() const { return focused_; }
    // Focuses the field if it accepts input.
    void ActivateInputField();
    // Ends the edit of a focused field, raising OnEndEdit.
    void DeactivateInputField();
    // Focuses the field and types the characters as a player would; returns false (typing
    // nothing) when the field does not accept input.
    bool Type(std::string_view characters);

    UIEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void Set(std::string text, bool notify);
    void TypeCharacters(std::string_view characters);
    void ShowText();

    std::string text_;
    int characterLimit_ = 0;
    Handle<engine::Text> textComponent_;
    bool focused_ = false;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
