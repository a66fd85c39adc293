#pragma once

#include <memory>
#include <string>

#include "core/Activity.h"
#include "engine/scene/Handle.h"
#include "gameplay/SkaterBase.h"

class LevelDatabase;
class Obstacle;
class Partner;
class Player;
class Stage;

namespace engine {
class Template;
template <class T>
class TypeDescription;
}  // namespace engine

// A skating level as an activity: it picks its stage from its level database, spawns the stage,
// the player's skater and, on a track, the partner, starts them, counts obstacles, coins and
// multiplier points, stores progress and analytics when the level is won, and reloads the game
// scene when the level is complete.
class SkateBaseActivity : public Activity {
  public:
    using MovementMode = SkaterBase::MovementMode;

    static void Describe(engine::TypeDescription<SkateBaseActivity>& type);

    int ObstaclesPassed() const { return obstaclesPassed; }
    // Coins added to the wallet from the level's start while the activity is prepared.
    int LevelGemsCollected() const { return levelGemsCollected; }
    int LevelMultPointsCollected() const { return levelMultPointsCollected; }
    Stage* CurrentStage() const { return currentStage.Get(); }
    // The level's own skater (menus show skaters of their own), once spawned.
    ::Player* SpawnedPlayer() const { return player.Get(); }
    MovementMode SkaterMovementMode() const { return skaterMovementMode; }
    const std::shared_ptr<::LevelDatabase>& LevelDatabase() const { return levelDatabase; }
    const std::shared_ptr<engine::Template>& PartnerTemplate() const { return partnerTemplate; }

    void Init() override;
    // Jumps to the end of the level, for a control to bind.
    virtual void ForceFinishLevel() {}

  protected:
    void SubscribeToGameEvents() override;
    void OnActivityStart(const GameEvents::ActivityStart& evnt) override;
    void OnActivitySatisfied(const GameEvents::ActivitySatisfied& evnt) override;
    void OnActivityComplete(const GameEvents::ActivityComplete& evnt) override;

    // The index into the database of the stage to play, fixed at Init.
    virtual int GetLevelIndex() = 0;
    virtual void OnObstacleReached(Obstacle* obstacle);
    virtual void OnFinishLineReached() {}

    // Spawns the stage and the player's skater in mode and, withPartner, the partner; then
    // marks the activity prepared. A level that cannot be played is reported and stays
    // unprepared, so the game goes on without it.
    void PrepareLevel(MovementMode mode, bool withPartner);
    // Replaces the player's skater by one of the selected skin at the stage's spawn point.
    bool SpawnPlayer(MovementMode mode);
    // The stored stage index if it names a stage, else the kind's fallback, kept within the
    // database.
    int StageIndexOrFallback(int stored, int fallback) const;
    // Whether the player is in the level and has not reached its finish yet.
    bool CanForceFinish() const;

    engine::Handle<::Player> player;
    engine::Handle<::Partner> partner;

  private:
    Stage* SpawnStage();
    void SpawnPartner(MovementMode mode);
    void AimCameraAtPlayer();
    // The start of this activity's messages: its own name and its database's.
    std::string Where() const;

    std::shared_ptr<::LevelDatabase> levelDatabase;
    std::shared_ptr<engine::Template> partnerTemplate;
    int levelIndex = 0;
    int obstaclesPassed = 0;
    int levelGemsCollected = 0;
    int levelMultPointsCollected = 0;
    engine::Handle<Stage> currentStage;
    MovementMode skaterMovementMode = MovementMode::None;
};
