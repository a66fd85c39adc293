/*
 * Prepares the skin catalogue and applies bulk state changes to it. ConfigureSkins gives each skin
 * the name and index its storage key is built from, so it has to run before any skin's state is
 * read or written. The bulk operations go through ForEachSkin, which leaves the stored state
 * itself to SkinData.
 */
#include "progression/SkinsConfig.h"

#include <fmt/format.h>

#include "engine/assets/TypeDescription.h"
#include "engine/log/Log.h"

void SkinsConfig::Describe(engine::TypeDescription<SkinsConfig>& type) {
    type.Field("availableCharacters", &SkinsConfig::availableCharacters);
}

const Person* SkinsConfig::GetCharacter(int index) const {
    if (index < 0 || index >= CharactersCount()) {
        return nullptr;
    }
    // The pointer refers into the vector, so it stays valid only while availableCharacters is not
    // resized.
    return &availableCharacters[static_cast<std::size_t>(index)];
}

void SkinsConfig::ConfigureSkins() {
    for (std::size_t p = 0; p < availableCharacters.size(); ++p) {
        Person& character = availableCharacters[p];
        if (character.availableSkins.empty()) {
            // The skins menu lists nothing for it; the other characters are unaffected.
            engine::Log::Error(fmt::format("SkinsConfig '{}': character {} '{}' has no skins in "
                                           "availableSkins",
                                           Name(), p, character.name),
                               Name());
        }
        // Positions restart at 0 for each character; the name in the key keeps skin 0 of one
        // character apart from skin 0 of another, as long as their names differ.
        for (std::size_t i = 0; i < character.availableSkins.size(); ++i) {
            character.availableSkins[i].name = character.name;
            character.availableSkins[i].index = static_cast<std::int32_t>(i);
        }
    }
    const Person* first = GetCharacter(0);
    const SkinData* firstSkin = first ? first->GetSkin(0) : nullptr;
    if (!firstSkin) {
        // Without a first skin there is nothing to play with; the level reports it again when
        // it spawns the player.
        engine::Log::Error("SkinsConfig '" + Name() +
                               "': availableCharacters holds no character with a skin; no skin "
                               "is unlocked",
                           Name());
        return;
    }
    // This comes after the stamping loop because Unlock writes under the stamped key.
    firstSkin->Unlock();
}

void SkinsConfig::UnlockSkins() const {
    ForEachSkin([](const SkinData& skin) { skin.Unlock(); });
}

void SkinsConfig::AllSkinsAvailable() const {
    ForEachSkin([](const SkinData& skin) {
        // SetAvailable would overwrite the unlocked state with the lower one.
        if (!skin.IsUnlocked()) {
            skin.SetAvailable();
        }
    });
}

// The template is defined here and not in the header, so it can only be used from this source
// file.
template <class Action>
void SkinsConfig::ForEachSkin(Action action) const {
    for (const Person& character : availableCharacters) {
        for (const SkinData& skin : character.availableSkins) {
            action(skin);
        }
    }
}
