#pragma once

#include <string>
#include <vector>

#include "progression/SkinData.h"

namespace engine {
template <class T>
class TypeDescription;
}

// A playable character and its skins, in the order they are revealed.
class Person {
  public:
    using SkinsArray = std::vector<SkinData>;

    static void Describe(engine::TypeDescription<Person>& type);

    const std::string& Name() const { return name; }
    int Count() const { return static_cast<int>(availableSkins.size()); }
    // The skin at index, or null outside the list.
    const SkinData* GetSkin(int index) const;

  private:
    friend class SkinsConfig;

    std::string name;
    SkinsArray availableSkins;
};
