/*
 * Carries the tuning numbers as one asset: private fields with defaults, read through getters and
 * reachable for writing through the member pointers that Describe hands out. The getters neither
 * check nor convert, so a reader gets the number as it stands.
 */
#pragma once

#include "engine/assets/Asset.h"

namespace engine {
template <class T>
class TypeDescription;
}

// Reaction thresholds and rewards of the skating levels; the wallet pays the gem values.
class GameplayConfig : public engine::Asset {
  public:
    static void Describe(engine::TypeDescription<GameplayConfig>& type);

    float PerfectReaction() const { return perfectReaction; }
    float GoodReaction() const { return goodReaction; }
    float AverageReaction() const { return averageReaction; }
    int PerfectReactionGemValue() const { return perfectReactionGemValue; }
    int GoodReactionGemValue() const { return goodReactionGemValue; }
    int AverageReactionGemValue() const { return averageReactionGemValue; }
    int PerfectReactionMultiplierPoints() const { return perfectReactionMultiplierPoints; }
    int GoodReactionMultiplierPoints() const { return goodReactionMultiplierPoints; }
    int AverageReactionMultiplierPoints() const { return averageReactionMultiplierPoints; }
    int FallMultiplierPoints() const { return fallMultiplierPoints; }

  private:
    // The defaults rise from perfect to average, 0.3 to 0.6; the class does not enforce that order
    // on other values.
    float perfectReaction = 0.3f;
    float goodReaction = 0.45f;
    float averageReaction = 0.6f;
    int perfectReactionGemValue = 10;
    int goodReactionGemValue = 5;
    int averageReactionGemValue = 1;
    int perfectReactionMultiplierPoints = 2;
    int goodReactionMultiplierPoints = 1;
    int averageReactionMultiplierPoints = 0;
    // The one default below zero, so readers must expect a signed number.
    int fallMultiplierPoints = -2;
};
