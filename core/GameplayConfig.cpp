/*
 * Exposes the ten tuning values of the config by name to the type description, which can reach
 * them although the class has no setters.
 */
#include "core/GameplayConfig.h"

#include "engine/assets/TypeDescription.h"

void GameplayConfig::Describe(engine::TypeDescription<GameplayConfig>& type) {
    // Names and member pointers are paired by hand, and the compiler accepts a swapped pair, so a
    // new field needs its own line here.
    type.Field("perfectReaction", &GameplayConfig::perfectReaction)
        .Field("goodReaction", &GameplayConfig::goodReaction)
        .Field("averageReaction", &GameplayConfig::averageReaction)
        .Field("perfectReactionGemValue", &GameplayConfig::perfectReactionGemValue)
        .Field("goodReactionGemValue", &GameplayConfig::goodReactionGemValue)
        .Field("averageReactionGemValue", &GameplayConfig::averageReactionGemValue)
        .Field("perfectReactionMultiplierPoints", &GameplayConfig::perfectReactionMultiplierPoints)
        .Field("goodReactionMultiplierPoints", &GameplayConfig::goodReactionMultiplierPoints)
        .Field("averageReactionMultiplierPoints", &GameplayConfig::averageReactionMultiplierPoints)
        .Field("fallMultiplierPoints", &GameplayConfig::fallMultiplierPoints);
}
