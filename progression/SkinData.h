#pragma once

#include <cstdint>
#include <string>

#include "progression/DynamicPlayer.h"

namespace engine {
template <class T>
class TypeDescription;
}

// One skin of a character: its texts, price, icon and skater template. Its progress lives in
// the preference store under "Skin_" + name + "_" + index: 0 or absent locked, 1 available,
// 2 unlocked. The catalogue stamps name and index at start, so authored values never reach the
// key.
class SkinData {
  public:
    static void Describe(engine::TypeDescription<SkinData>& type);

    std::string name;
    std::int32_t index = 0;
    std::string description;
    std::int32_t price = 0;
    // Sprite resource name.
    std::string icon;
    DynamicPlayer skin;

    // Any stored state above 0 counts as available; only exactly 2 as unlocked.
    bool IsAvailable() const;
    bool IsUnlocked() const;
    void SetAvailable() const;
    void Unlock() const;

  private:
    std::string StateKey() const;
};
