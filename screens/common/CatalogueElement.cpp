/*
 * Connects a catalogue entry's button to a callback and fills in its label and picture.
 */
#include "screens/common/CatalogueElement.h"

#include <utility>

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CatalogueElement::Describe(engine::TypeDescription<CatalogueElement>& type) {
    type.Field("btn", &CatalogueElement::btn)
        .Field("name", &CatalogueElement::name)
        .Field("icon", &CatalogueElement::icon);
}

// Adds a listener without removing earlier ones, so call it once per entry and use UpdateData when
// the entry is reused.
void CatalogueElement::Init(std::function<void()> onClick) {
    if (engine::Button* button = btn.Get()) {
        button->OnClick().AddListener(std::move(onClick));
    } else {
        engine::Log::Error("CatalogueElement: btn is not set; the entry cannot be pressed", Name());
    }
}

// Label and picture are each optional; an unset one is skipped without a log entry.
void CatalogueElement::UpdateData(const std::string& text, const std::string& picture) {
    if (engine::Text* label = name.Get()) {
        label->SetText(text);
    }
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(picture);
    }
}
