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

namespace {

void DescribeCoreReferences(engine::TypeRegistry& registry) {
    using Pair = GameManager::ActivityLevelDatabase;
    registry.Extend<Pair>([](engine::TypeDescription<Pair>& type) {
        type.Property("levelDatabase", &Pair::LevelDatabase,
                      [](Pair& pair, std::shared_ptr<LevelDatabase> database) {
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
    registry.RegisterEnum<LevelType>(
        "LevelDatabase.LevelType",
        {{"None", LevelType::None}, {"Track", LevelType::Track}, {"Rink", LevelType::Rink}});
    registry.RegisterStruct<LevelDatabase::DynamicStage>("LevelDatabase.DynamicStage");
    registry.RegisterAsset<LevelDatabase>("LevelDatabase");
    DescribeCoreReferences(registry);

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
}
