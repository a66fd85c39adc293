/*
 * Registers a character's name and skins and gives bounds-checked access to the skins.
 */
#include "progression/Person.h"

#include "engine/assets/TypeDescription.h"

void Person::Describe(engine::TypeDescription<Person>& type) {
    type.Field("name", &Person::name).Field("availableSkins", &Person::availableSkins);
}

const SkinData* Person::GetSkin(int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    // Points into the list itself, so it lasts only while availableSkins is unchanged.
    return &availableSkins[static_cast<std::size_t>(index)];
}
