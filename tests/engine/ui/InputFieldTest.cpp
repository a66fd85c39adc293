/*
 * Drives a text field by two routes, direct calls to Type and text injected into the input state,
 * and checks its text, focus and reports. NameField copies both events into the vectors of
 * FieldReports, which the tests then read. Injected text takes effect at the next Step and needs a
 * focused field, so a Tap on the field comes first.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

// What the field reported. A base of its own, so that it outlives the scene's world: tearing the
// world down ends the edit, and the listener still writes here then.
struct FieldReports {
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

// A name field at (100, 100)-(500, 200) with its label, and a button elsewhere.
struct NameField : FieldReports, UiScene {
    // Both bases are built by now, so Element finds its canvas. FieldReports stands first in the
    // base list and is therefore destroyed after UiScene and its world.
    NameField() {
        GameObject* object = Element("name", {100, 100, 400, 100});
        field = object->AddComponent<InputField>();
        GameObject* label = GameObject::Create("label");
        label->GetTransform()->SetParent(object->GetTransform(), false);
        field->SetTextComponent(label->AddComponent<Text>());
        field->OnValueChanged().AddListener(
            [this](const std::string& text) { changes.push_back(text); });
        field->OnEndEdit().AddListener([this](const std::string& text) { ends.push_back(text); });
        ButtonElement("elsewhere", {600, 600, 200, 200});
    }

    InputField* field;
};

TEST(InputField, EditEndsOnceWhenSomethingElseIsPressed) {
    NameField scene;
    ASSERT_TRUE(scene.field->Type("Ann"));
    EXPECT_TRUE(scene.field->IsFocused());
    // One report per character, although Type was called once.
    EXPECT_EQ(scene.changes, (std::vector<std::string>{"A", "An", "Ann"}));
    EXPECT_EQ(scene.field->TextComponent()->GetText(), "Ann");
    EXPECT_TRUE(scene.ends.empty());

    scene.Tap({700, 700});
    EXPECT_EQ(scene.ends, std::vector<std::string>{"Ann"});
    EXPECT_FALSE(scene.field->IsFocused());
    scene.Tap({700, 700});
    EXPECT_EQ(scene.ends.size(), 1u);
}

TEST(InputField, TypedTextFromTheWindowEditsTheFocusedField) {
    NameField scene;
    scene.input.InjectText("ignored");
    scene.Step();
    EXPECT_EQ(scene.field->Text(), "") << "not focused yet";

    scene.Tap({200, 150});
    ASSERT_TRUE(scene.field->IsFocused());
    // The backspace applies in sequence: "Bobx" loses its x.
    scene.input.InjectText("Bobx\b");
    scene.Step();
    EXPECT_EQ(scene.field->Text(), "Bob");
    scene.input.InjectText("\n");
    scene.Step();
    EXPECT_EQ(scene.ends, std::vector<std::string>{"Bob"}) << "a line break ends the edit";
}

TEST(InputField, CharacterLimitCountsCharactersNotBytes) {
    NameField scene;
    scene.field->SetCharacterLimit(4);
    scene.field->Type("Zoë Jones");
    // Four characters but five bytes in UTF-8, where ë takes two; a limit on bytes would already
    // stop at "Zoë".
    EXPECT_EQ(scene.field->Text(), "Zoë ");
    // Removes the space, then both bytes of ë together.
    scene.field->Type("\b\b");
    EXPECT_EQ(scene.field->Text(), "Zo");
    scene.field->SetText("Éléonore");
    EXPECT_EQ(scene.field->Text(), "Éléo");
}

TEST(InputField, FieldThatCannotTakeInputIgnoresTyping) {
    NameField scene;
    scene.field->SetInteractable(false);
    EXPECT_FALSE(scene.field->Type("Ann"));
    scene.Tap({200, 150});
    scene.input.InjectText("Ann");
    scene.Step();
    EXPECT_EQ(scene.field->Text(), "");
    EXPECT_FALSE(scene.field->IsFocused());
}

}  // namespace
}  // namespace engine::test
