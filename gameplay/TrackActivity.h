#pragma once

#include "gameplay/SkateBaseActivity.h"

// A track level: the player and the partner skate forward side by side; the level ends at the
// finish trigger. Once every stage was played, the stage after the first is replayed.
class TrackActivity : public SkateBaseActivity {
  public:
    static void Describe(engine::TypeDescription<TrackActivity>& type);

    void Init() override;
    void Prepare() override;
    // Places the player on the finish line of a running level; the finish trigger does the rest.
    void ForceFinishLevel() override;

  protected:
    void SubscribeToGameEvents() override;
    void OnActivitySatisfied(const GameEvents::ActivitySatisfied& evnt) override;
    int GetLevelIndex() override;
};
