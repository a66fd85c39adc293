#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "library/ResourcesItem.h"

namespace engine {
template <class T>
class TypeDescription;
}

// The stages of one level kind, in play order. Stages are loaded by name only when played.
class LevelDatabase : public engine::Asset {
  public:
    enum class LevelType : std::int32_t { None = 0, Track = 1, Rink = 2 };

    // A stage template; its root carries the Stage component.
    class DynamicStage : public VarnLibrary::ResourcesItem<engine::Template> {};
    using StageList = std::vector<DynamicStage>;

    static void Describe(engine::TypeDescription<LevelDatabase>& type);

    LevelType DBLevelType() const { return dbLevelType; }
    const StageList& DynamicStages() const { return dynamicStages; }
    StageList& DynamicStages() { return dynamicStages; }

  private:
    LevelType dbLevelType = LevelType::None;
    StageList dynamicStages;
};
