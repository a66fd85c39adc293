#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Asset.h"

class LevelDatabase;

namespace engine {
template <class T>
class TypeDescription;
}

// The order of level kinds: entry i of the list decides the kind of level number i.
class LevelSelectionConfig : public engine::Asset {
  public:
    using LevelSelectionArray = std::vector<std::shared_ptr<LevelDatabase>>;

    LevelSelectionConfig() = default;
    LevelSelectionConfig(int minIndex, int maxIndex, LevelSelectionArray levelSelectionList);

    // The list references level databases, which register with the skating levels.
    static void Describe(engine::TypeDescription<LevelSelectionConfig>& type);

    int MINIndex() const { return minIndex; }
    int MAXIndex() const { return maxIndex; }
    const LevelSelectionArray& LevelSelectionList() const { return levelSelectionList; }
    // Authored; the skating levels describe it, since they own the level databases.
    void SetLevelSelectionList(LevelSelectionArray list) { levelSelectionList = std::move(list); }

    // The list entry for level number `index`: entries 0 to maxIndex in turn (a negative index
    // counts back from maxIndex), except that a wrap to 0 plays minIndex unless no level was
    // completed. None (logged) when the asset cannot give an entry of its list.
    std::optional<int> SelectionIndex(int index, int levelsCompleted) const;

  private:
    int minIndex = 0;
    int maxIndex = 0;
    LevelSelectionArray levelSelectionList;
};
