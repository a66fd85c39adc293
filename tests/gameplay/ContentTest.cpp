/*
 * Loads the game's real assets by name, instantiates them in a test world and asserts on what
 * comes out, so a broken asset fails here rather than in play. The tests share one fixture, which
 * registers the game's types first, loads through a checking helper and captures the log
 * throughout. Databases and configs are walked entry by entry, and each entry leads to a template
 * whose components are then examined. The last test goes further and steps the world, to see
 * animation events arrive at the player's callbacks.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenPath.h"
#include "game/RegisterGame.h"
#include "gameplay/LevelDatabase.h"
#include "gameplay/Obstacle.h"
#include "gameplay/ObstacleLayout.h"
#include "gameplay/Partner.h"
#include "gameplay/Player.h"
#include "gameplay/Stage.h"
#include "gameplay/dressing/LightingChanger.h"
#include "progression/SkinsConfig.h"
#include "progression/TricksConfig.h"
#include "tests/core/GameTest.h"

namespace game::testing {
namespace {

// The shipped content pack holds together: every stage of both databases can be played, the
// authored obstacles stand where their layout puts them, and the catalogues name what exists.
class ContentTest : public GameTest {
  protected:
    // Registration happens in the constructor so that it is complete before a test body loads its
    // first asset. The log member is constructed before this body runs, so messages logged by the
    // registration are captured too.
    ContentTest() { RegisterGame(world); }
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        // A failed load is a non-fatal failure that quotes the captured log, and the null pointer
        // is still returned. Tests that go on to dereference the result therefore need an ASSERT
        // of their own.
        auto asset = engine::Resources::Load<T>(name);
        EXPECT_TRUE(asset) << name << ": " << ::testing::PrintToString(log.Messages());
        return asset;
    }

    engine::ScopedLogCapture log;
};

TEST_F(ContentTest, EveryStageOfBothDatabasesCanBePlayed) {
    for (const char* name : {"Levels/TrackLevels", "Levels/RinkLevels"}) {
        auto database = Load<LevelDatabase>(name);
        ASSERT_TRUE(database);
        const bool rink = database->DBLevelType() == LevelDatabase::LevelType::Rink;
        // A rink database needs one stage, the track database two.
        EXPECT_GE(database->DynamicStages().size(), rink ? 1u : 2u) << name;
        for (LevelDatabase::DynamicStage stage : database->DynamicStages()) {
            auto stageTemplate = stage.Load();
            ASSERT_TRUE(stageTemplate) << stage.path;
            engine::GameObject* root = engine::Instantiate(stageTemplate);
            const Stage* spawned = root->GetComponent<Stage>();
            ASSERT_NE(spawned, nullptr) << stage.path;
            // Comparing with an empty list, rather than asking whether the list is empty, makes a
            // failure print the faults themselves.
            EXPECT_EQ(spawned->Faults(rink), std::vector<std::string>{}) << stage.path;
            // Holds in both directions: Track0 of the track database must have the onboarding, and
            // any other stage, rink stages included, must not.
            EXPECT_EQ(spawned->HasOnboarding(), !rink && stage.Name() == "Track0") << stage.path;
            EXPECT_GE(root->GetComponentsInChildren<Obstacle>(true).size(), rink ? 7u : 6u);
            // The Game scene has no light of its own, and the lighting outlives a stage.
            EXPECT_NE(root->GetComponentInChildren<LightingChanger>(), nullptr) << stage.path;
            EXPECT_NE(root->GetComponentInChildren<engine::Light>(), nullptr) << stage.path;
            if (rink) {
                // The loop takes 5 s per point; it is measured for the skaters' top speed.
                std::vector<engine::Vector3> points;
                for (const auto& point : spawned->TweenPositions()) {
                    points.push_back(point->Position());
                }
                const engine::TweenPath path(points, engine::PathType::CatmullRom, true, 20);
                // Length divided by lap time is the speed. With 8 points a lap takes 40 s, so the
                // path must measure between 780 and 820 units to stay within 0.5 of 20. Moving or
                // adding a point changes this and means measuring the loop again.
                EXPECT_NEAR(path.Length() / (5.0f * static_cast<float>(points.size())), 20.0f, 0.5f)
                    << stage.path;
                // The spawn must coincide with the first point of the loop, compared without an
                // added tolerance.
                EXPECT_EQ(spawned->PlayerSpawn()->Position(), points.front());
            }
            // Removed at once, so the next stage is instantiated without this one still in the
            // world.
            engine::DestroyImmediate(root);
        }
    }
}

// The layout aid is not run in play, so a stage must already be arranged as it would arrange
// it.
TEST_F(ContentTest, TrackObstaclesStandWhereTheirLayoutPutsThem) {
    auto tracks = Load<LevelDatabase>("Levels/TrackLevels");
    ASSERT_TRUE(tracks);
    for (LevelDatabase::DynamicStage stage : tracks->DynamicStages()) {
        const std::string name = stage.LoadName();
        engine::GameObject* root = engine::Instantiate(Load<engine::Template>(name));
        auto* layout = root->GetComponentInChildren<ObstacleLayout>();
        ASSERT_NE(layout, nullptr) << name;
        // The positions are copied before ArrangeObstacles runs, because it writes to the same
        // transforms and would otherwise be compared with itself.
        std::vector<engine::Vector3> authored;
        for (const engine::Transform* child : layout->GetTransform()->Children()) {
            authored.push_back(child->LocalPosition());
        }
        layout->ArrangeObstacles();
        for (std::size_t i = 0; i < authored.size(); ++i) {
            // Child i is compared with authored position i, so the check relies on the layout
            // keeping its children in order. A failure names the obstacle by that index.
            EXPECT_EQ(layout->GetTransform()->GetChild(static_cast<int>(i))->LocalPosition(),
                      authored[i])
                << name << " obstacle " << i;
        }
        engine::DestroyImmediate(root);
    }
}

TEST_F(ContentTest, EveryTrickPlaysThroughATriggerOfTheSkaterController) {
    auto tricks = Load<TricksConfig>("Configs/TricksConfig");
    auto controller = Load<engine::AnimatorControllerAsset>("Controllers/Skater");
    ASSERT_TRUE(tricks && controller);
    // Validate returns a list of problems, so an empty one means that the controller is consistent
    // in itself. The loop further down then checks it against the tricks.
    EXPECT_TRUE(controller->Controller().Validate().empty());
    for (AnimType type : {AnimType::Spin, AnimType::Jump, AnimType::Down}) {
        int ofType = 0;
        for (int i = 0; i < tricks->Count(); ++i) {
            // Counts the tricks of the current type. A type with none would leave that move
            // without anything to play, hence the minimum of one below.
            ofType += tricks->GetTrick(i)->type == type ? 1 : 0;
        }
        EXPECT_GE(ofType, 1) << "each move has a trick from the start: " << ToString(type);
    }
    for (int i = 0; i < tricks->Count(); ++i) {
        const TrickData& trick = *tricks->GetTrick(i);
        const engine::AnimatorParameter* parameter =
            controller->Controller().FindParameter(trick.animatorTrigger);
        // Fatal, because the next line reads through the pointer. A trigger name misspelt in the
        // config ends up here, as no parameter is found for it.
        ASSERT_NE(parameter, nullptr) << trick.name;
        EXPECT_EQ(parameter->type, engine::AnimatorParameterType::Trigger) << trick.name;
    }
}

TEST_F(ContentTest, EverySkinSpawnsAPlayerWithItsAnchorsAndThePartnerHasItsColliders) {
    auto skins = Load<SkinsConfig>("Configs/SkinsConfig");
    ASSERT_TRUE(skins);
    ASSERT_GE(skins->CharactersCount(), 1);
    for (int c = 0; c < skins->CharactersCount(); ++c) {
        // Each skin of each character is instantiated, since every one is a template of its own
        // and can lack an anchor that the others have.
        for (int s = 0; s < skins->GetCharacter(c)->Count(); ++s) {
            DynamicPlayer item = skins->GetCharacter(c)->GetSkin(s)->skin;
            engine::GameObject* root = engine::Instantiate(item.Load());
            ASSERT_NE(root, nullptr) << item.path;
            const Player* player = root->GetComponent<Player>();
            ASSERT_NE(player, nullptr) << item.path;
            EXPECT_TRUE(root->CompareTag("Player"));
            EXPECT_NE(player->Anim(), nullptr) << "taken from the model";
            EXPECT_GE(player->CameraPositions().size(), 1u);
            EXPECT_NE(player->PartnerPoint(), nullptr);
            EXPECT_NE(player->PartnerCoupleMovePoint(), nullptr);
            EXPECT_NE(player->PartnerCoupleSequenceBeginPoint(), nullptr);
        }
    }
    engine::GameObject* partner = engine::Instantiate(Load<engine::Template>("Skaters/Partner"));
    ASSERT_NE(partner->GetComponent<Partner>(), nullptr);
    EXPECT_NE(partner->GetComponent<Partner>()->Anim(), nullptr);
    EXPECT_TRUE(partner->CompareTag("Partner"));
    // Checked last so that it covers all the loading and spawning above: even a skin that passes
    // its own checks fails the test if it logged anything.
    EXPECT_TRUE(log.Messages().empty()) << ::testing::PrintToString(log.Messages());
}

TEST_F(ContentTest, TheSkinModelsAnimationEventsReachThePlayersCallbacks) {
    auto skins = Load<SkinsConfig>("Configs/SkinsConfig");
    DynamicPlayer item = skins->GetCharacter(0)->GetSkin(0)->skin;
    Player* player = engine::Instantiate(item.Load())->GetComponent<Player>();
    std::vector<int> called;
    // The events' integer selects an entry of this list. Entry 1 is deliberately empty, and the
    // two others record their own index when called.
    player->AnimationEvents() = {[&] { called.push_back(0); }, {}, [&] { called.push_back(2); }};
    auto clip = std::make_shared<engine::AnimatorController>();
    // One event per case: 2 calls the third entry, 1 finds the empty one, 7 lies past the three
    // entries, and the last event has another function name. Only the first may leave a trace.
    clip->states.push_back({.name = "Wave",
                            .duration = 1.0f,
                            .loop = true,
                            .events = {{0.2f, "ExecuteAnimEvent", "", 2},
                                       {0.4f, "ExecuteAnimEvent", "", 1},
                                       {0.6f, "ExecuteAnimEvent", "", 7},
                                       {0.8f, "SomethingElse", "", 0}}});
    player->Anim()->SetController(clip);
    // The clip loops after 1 s, so its first event comes round again at 1.2 s. The run has to end
    // before that, or index 2 would be recorded twice.
    for (int frame = 0; frame < 60; ++frame) {
        world.Step(kFrame);
    }
    EXPECT_EQ(called, std::vector<int>{2})
        << "an empty entry and an index past the list do nothing";
}

}  // namespace
}  // namespace game::testing
