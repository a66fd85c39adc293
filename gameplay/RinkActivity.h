#pragma once

#include "gameplay/SkateBaseActivity.h"

// A rink level: the player rides a looping path alone; the seventh obstacle reached ends the
// level: the obstacles slide away, the end scenery slides in and the player runs out to the
// finish line for the final jump.
class RinkActivity : public SkateBaseActivity {
  public:
    // Obstacles reached before the end sequence starts with the next one.
    static constexpr int kObstaclesBeforeEnd = 6;

    static void Describe(engine::TypeDescription<RinkActivity>& type);

    void Init() override;
    void Prepare() override;
    // Takes the player off the path beside the finish line and ends the level.
    void ForceFinishLevel() override;
    // Runs once per level.
    void EndLevelSequence();

  protected:
    void SubscribeToGameEvents() override;
    void OnActivitySatisfied(const GameEvents::ActivitySatisfied& evnt) override;
    void OnObstacleReached(Obstacle* obstacle) override;
    int GetLevelIndex() override;

  private:
    bool endSequenceStarted = false;
};
