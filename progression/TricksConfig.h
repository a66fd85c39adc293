#pragma once

#include <vector>

#include "core/AnimType.h"
#include "engine/assets/Asset.h"
#include "progression/TrickData.h"

namespace engine {
template <class T>
class TypeDescription;
}

// Every trick, in reveal order. Unlocking a trick makes its trigger one of those the skaters
// draw from for a move of its type.
class TricksConfig : public engine::Asset {
  public:
    using AnimType = ::AnimType;
    using TricksArray = std::vector<TrickData>;

    static void Describe(engine::TypeDescription<TricksConfig>& type);

    int Count() const { return static_cast<int>(availableTricks.size()); }
    // The trick at index, or null outside the list.
    const TrickData* GetTrick(int index) const;

    // Unlocks the first Spin, Jump and Down trick in list order, so every move type always
    // has a playable trick. Runs at every start.
    void ConfigureTricks() const;
    void UnlockTricks() const;
    // Every trick reads available afterwards, unlocked ones included; the triggers already
    // playable stay playable.
    void AllTricksAvailable() const;

  private:
    TricksArray availableTricks;
};
