#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "progression/Person.h"

namespace engine {
template <class T>
class TypeDescription;
}

// The characters and their skins, in reveal order: the one source of what a skin is. The
// catalogue's records are shared by every caller, so a stamp or a state change is seen by all.
class SkinsConfig : public engine::Asset {
  public:
    using PersonArray = std::vector<Person>;

    static void Describe(engine::TypeDescription<SkinsConfig>& type);

    int CharactersCount() const { return static_cast<int>(availableCharacters.size()); }
    // The character at index, or null outside the list.
    const Person* GetCharacter(int index) const;

    // Stamps each skin with its character's name and its position (which build its state
    // key), then unlocks the first skin of the first character. Runs at every start.
    void ConfigureSkins();
    void UnlockSkins() const;
    // Every skin not yet unlocked becomes available; unlocked ones stay unlocked.
    void AllSkinsAvailable() const;

  private:
    template <class Action>
    void ForEachSkin(Action action) const;

    PersonArray availableCharacters;
};
