/*
 * Registers the level kind and the stage list under their field names.
 */
#include "gameplay/LevelDatabase.h"

#include "engine/assets/TypeDescription.h"

void LevelDatabase::Describe(engine::TypeDescription<LevelDatabase>& type) {
    type.Field("dbLevelType", &LevelDatabase::dbLevelType)
        .Field("dynamicStages", &LevelDatabase::dynamicStages);
}
