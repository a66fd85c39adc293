/*
 * Loads the Game scene from the content folder into a test world, runs one frame and checks that
 * managers, configs and the first level come up together. The fixture registers the engine and
 * game types and installs the scene files before the test body asks the world for the scene by
 * name. A final reaction record checks the path from the event bus through the wallet to the
 * shipped gameplay config.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ActivityManager.h"
#include "core/ConfigLibrary.h"
#include "core/GameplayConfig.h"
#include "core/LevelSelectionConfig.h"
#include "core/RegisterGameTypes.h"
#include "core/Wallet.h"
#include "engine/assets/RegisterEngineTypes.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "tests/core/GameTest.h"
#include "ui/UIControllerManager.h"

namespace game::testing {
namespace {

// The shipped Game scene, loaded from the content folder.
class GameSceneTest : public GameTest {
  protected:
    GameSceneTest() {
        engine::RegisterEngineTypes(engine::TypeRegistry::Current());
        RegisterGameTypes(engine::TypeRegistry::Current());
        engine::SceneFiles::Install(world);
    }
};

TEST_F(GameSceneTest, BootsEveryManagerAndStartsAFreshPlayersFirstLevel) {
    engine::ScopedLogCapture log;
    // Created before the load so that records published while the scene comes alive would be
    // listed too.
    PublishedRecords published;
    ASSERT_TRUE(world.LoadSceneNow("Game")) << ::testing::PrintToString(log.Messages());
    world.Step(kFrame);

    EXPECT_NE(ConfigLibrary::GetConfigByType<GameplayConfig>(), nullptr);
    const auto selection = ConfigLibrary::GetConfigByType<LevelSelectionConfig>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->MINIndex(), 3);
    EXPECT_EQ(selection->MAXIndex(), 9);
    EXPECT_NE(UIControllerManager::Instance(), nullptr);
    EXPECT_NE(ActivityManager::Instance(), nullptr);
    ASSERT_NE(Wallet::Instance(), nullptr);
    EXPECT_EQ(store->GetString("PlayerName"), "Player");
    EXPECT_EQ(published.Types(),
              (TypesOf<GameEvents::ActivityPrepare, GameEvents::ActivityPrepareComplete,
                       GameEvents::OBSetup, GameEvents::ActivityStart, GameEvents::EndLevelText>()))
        << "the first level is prepared and started";
    EXPECT_NE(ActivityManager::CurrentActivity(), nullptr);

    // The store started empty, so a balance of 10 is exactly one payment for reaction 0.
    GameEvents::Publish(GameEvents::ShowReaction{0});
    EXPECT_EQ(Wallet::Instance()->Balance(), 10) << "the wallet pays from the shipped config";
}

}  // namespace
}  // namespace game::testing
