/*
 * Ties the C++ gameplay classes to the string names the type registry knows them by. The one
 * public function first registers the level enum, the stage struct and the level database, then
 * extends two core types with properties that involve gameplay classes, and finally registers the
 * components one by one. It keeps no state of its own; everything goes into the registry passed
 * in.
 */
#include "gameplay/RegisterGameplayTypes.h"

#include "core/GameManager.h"
#include "core/LevelSelectionConfig.h"
#include "engine/assets/TypeRegistry.h"
#include "gameplay/AnimEvents.h"
#include "gameplay/CameraManager.h"
#include "gameplay/GemPickup.h"
#include "gameplay/LevelDatabase.h"
#include "gameplay/OBTrigger.h"
#include "gameplay/Obstacle.h"
#include "gameplay/ObstacleLayout.h"
#include "gameplay/ObstacleLayoutBypass.h"
#include "gameplay/Partner.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerModelRef.h"
#include "gameplay/RinkActivity.h"
#include "gameplay/SimpleFollow.h"
#include "gameplay/Stage.h"
#include "gameplay/TrackActivity.h"
#include "gameplay/dressing/CubeTween.h"
#include "gameplay/dressing/DOPunchScaleLoop.h"
#include "gameplay/dressing/DoScaleBouncy.h"
#include "gameplay/dressing/Floater.h"
#include "gameplay/dressing/LightingChanger.h"
#include "gameplay/dressing/Melon.h"
#include "gameplay/dressing/RandomMeshActivator.h"
#include "gameplay/dressing/RinkRandomAudience.h"
#include "gameplay/dressing/StageBG.h"
#include "gameplay/dressing/TextureUVScroller.h"

namespace {

// Extends the core types from the gameplay side, so the level database property is described here,
// where both LevelDatabase and the core headers are included.
void DescribeCoreReferences(engine::TypeRegistry& registry) {
    using Pair = GameManager::ActivityLevelDatabase;
    registry.Extend<Pair>([](engine::TypeDescription<Pair>& type) {
        type.Property("levelDatabase", &Pair::LevelDatabase,
                      [](Pair& pair, std::shared_ptr<LevelDatabase> database) {
                          // The pair is rebuilt as a whole to change its database, so the current
                          // activity has to be passed along or it would be lost. The shared
                          // pointer is moved, as the parameter is not used again.
                          pair = Pair(pair.Activity(), std::move(database));
                      });
    });
    registry.Extend<LevelSelectionConfig>([](engine::TypeDescription<LevelSelectionConfig>& type) {
        type.Property("levelSelectionList", &LevelSelectionConfig::LevelSelectionList,
                      &LevelSelectionConfig::SetLevelSelectionList);
    });
}

}  // namespace

void RegisterGameplayTypes(engine::TypeRegistry& registry) {
    using LevelType = LevelDatabase::LevelType;
    // Maps each text name to its enum value; a new LevelType needs its own entry here to be known
    // by name.
    registry.RegisterEnum<LevelType>(
        "LevelDatabase.LevelType",
        {{"None", LevelType::None}, {"Track", LevelType::Track}, {"Rink", LevelType::Rink}});
    registry.RegisterStruct<LevelDatabase::DynamicStage>("LevelDatabase.DynamicStage");
    registry.RegisterAsset<LevelDatabase>("LevelDatabase");
    DescribeCoreReferences(registry);

    // A new component needs its include above and a line here, with a name no other registration
    // uses.
    registry.RegisterComponent<Stage>("Stage");
    registry.RegisterComponent<TrackActivity>("TrackActivity");
    registry.RegisterComponent<RinkActivity>("RinkActivity");
    registry.RegisterComponent<Player>("Player");
    registry.RegisterComponent<Partner>("Partner");
    registry.RegisterComponent<PlayerModelRef>("PlayerModelRef");
    registry.RegisterComponent<AnimEvents>("AnimEvents");
    registry.RegisterComponent<Obstacle>("Obstacle");
    registry.RegisterComponent<OBTrigger>("OBTrigger");
    registry.RegisterComponent<GemPickup>("GemPickup");
    registry.RegisterComponent<ObstacleLayout>("ObstacleLayout");
    registry.RegisterComponent<ObstacleLayoutBypass>("ObstacleLayoutBypass");
    registry.RegisterComponent<CameraManager>("CameraManager");
    registry.RegisterComponent<SimpleFollow>("SimpleFollow");

    registry.RegisterComponent<StageBG>("StageBG");
    registry.RegisterComponent<Floater>("Floater");
    registry.RegisterComponent<Melon>("Melon");
    registry.RegisterComponent<RinkRandomAudience>("RinkRandomAudience");
    // This nested struct is registered ahead of the component it belongs to, as DynamicStage is
    // before LevelDatabase.
    registry.RegisterStruct<RandomMeshActivator::MeshData>("RandomMeshActivator.MeshData");
    registry.RegisterComponent<RandomMeshActivator>("RandomMeshActivator");
    registry.RegisterComponent<LightingChanger>("LightingChanger");
    registry.RegisterComponent<TextureUVScroller>("TextureUVScroller");
    registry.RegisterComponent<DOPunchScaleLoop>("DOPunchScaleLoop");
    registry.RegisterComponent<DoScaleBouncy>("DoScaleBouncy");
    registry.RegisterComponent<CubeTween>("CubeTween");
}
