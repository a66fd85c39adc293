#pragma once

#include <cstdint>
#include <string>

#include "core/AnimType.h"

namespace engine {
template <class T>
class TypeDescription;
}

// One trick: the animation a skater plays for a move of its type, through one animator
// trigger. The trigger is also the trick's identity in the preference store: its state lives
// under "Trick_" + trigger (0 or absent locked, 1 available, 2 unlocked), so two tricks with one
// trigger share a state.
class TrickData {
  public:
    static void Describe(engine::TypeDescription<TrickData>& type);

    std::string name;
    // Sprite resource names.
    std::string unlockedIcon;
    std::string lockedIcon;
    std::int32_t price = 0;
    AnimType type = AnimType::None;
    std::string animatorTrigger;

    bool IsAvailable() const;
    bool IsUnlocked() const;
    void SetAvailable() const;
    // Stores the unlock and adds the trigger to its move type's playable triggers.
    void Unlock() const;

  private:
    std::string StateKey() const;
};
