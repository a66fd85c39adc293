/*
 * Boots the real Game scene and checks the outcome through the managers' static accessors, the
 * stored preferences and the events published on the way. The first test does this once on the
 * fixture's world; the second boots two worlds on separate threads and compares what each one saw.
 * In both, game types and the scene loader are registered before the scene is loaded.
 */
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "core/ActivityManager.h"
#include "core/ConfigLibrary.h"
#include "core/GameplayConfig.h"
#include "core/LevelSelectionConfig.h"
#include "core/Wallet.h"
#include "engine/assets/SceneFiles.h"
#include "engine/log/Log.h"
#include "game/RegisterGame.h"
#include "tests/core/GameTest.h"
#include "ui/UIControllerManager.h"

namespace game::testing {
namespace {

// The shipped Game scene, loaded from the content folder.
class GameSceneTest : public GameTest {
  protected:
    GameSceneTest() {
        RegisterGame(world);
        engine::SceneFiles::Install(world);
    }
};

TEST_F(GameSceneTest, BootsEveryManagerAndStartsAFreshPlayersFirstLevel) {
    engine::ScopedLogCapture log;
    // Created before the load so that events published while the scene boots are recorded too.
    PublishedRecords published;
    ASSERT_TRUE(world.LoadSceneNow("Game")) << ::testing::PrintToString(log.Messages());
    world.Step(kFrame);

    EXPECT_NE(ConfigLibrary::GetConfigByType<GameplayConfig>(), nullptr);
    const auto selection = ConfigLibrary::GetConfigByType<LevelSelectionConfig>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->MINIndex(), 3);
    EXPECT_EQ(selection->MAXIndex(), 21);
    EXPECT_NE(UIControllerManager::Instance(), nullptr);
    EXPECT_NE(ActivityManager::Instance(), nullptr);
    ASSERT_NE(Wallet::Instance(), nullptr);
    EXPECT_EQ(store->GetString("PlayerName"), "Player");
    EXPECT_EQ(published.Types(),
              (TypesOf<GameEvents::ActivityPrepare, GameEvents::ActivityPrepareComplete,
                       GameEvents::OBSetup, GameEvents::ActivityStart, GameEvents::EndLevelText>()))
        << "the first level is prepared and started";
    EXPECT_NE(ActivityManager::CurrentActivity(), nullptr);

    // One reaction is worth 10 here, the figure the two-thread test builds on.
    GameEvents::Publish(GameEvents::ShowReaction{0});
    EXPECT_EQ(Wallet::Instance()->Balance(), 10) << "the wallet pays from the shipped config";
}

// Two games at once, one per thread, each booting the shipped scene: each sees only its own
// records, managers and wallet (run under ThreadSanitizer too, with `make tsan`).
TEST(GameSceneThreads, TwoGamesBootAtOnceWithNoSharedState) {
    // Filled in by a thread and read by the test only after the join, so it needs no lock.
    struct Outcome {
        std::vector<std::type_index> records;
        int balance = 0;
        bool loaded = false;
    };
    auto play = [](int reactions, Outcome& outcome) {
        engine::World world;
        RegisterGame(world);
        engine::SceneFiles::Install(world);
        engine::ScopedLogCapture quiet;
        const auto id = GameEvents::PublishedEvent().Add(
            [&](std::type_index type) { outcome.records.push_back(type); });
        outcome.loaded = world.LoadSceneNow("Game");
        for (int frame = 0; frame < 30; ++frame) {
            world.Step(1.0f / 60.0f);
        }
        // The listener is removed before the reactions are published. The records then hold boot
        // events only, and stay comparable although one game gets 1 reaction and the other 3.
        GameEvents::PublishedEvent().Remove(id);
        for (int i = 0; i < reactions; ++i) {
            GameEvents::Publish(GameEvents::ShowReaction{0});
        }
        // -1 tells a missing wallet from an empty one.
        outcome.balance = Wallet::Instance() ? Wallet::Instance()->Balance() : -1;
    };
    Outcome one, three;
    // std::thread copies its arguments, so std::ref is needed for the results to reach these
    // variables.
    std::thread a(play, 1, std::ref(one));
    std::thread b(play, 3, std::ref(three));
    a.join();
    b.join();
    // Asserted only after both joins: an early return with a thread still joinable would end the
    // process.
    ASSERT_TRUE(one.loaded);
    ASSERT_TRUE(three.loaded);
    EXPECT_EQ(one.records, three.records);
    EXPECT_EQ(one.records.front(), std::type_index(typeid(GameEvents::ActivityPrepare)));
    EXPECT_EQ(one.balance, 10);
    // Three reactions at 10 each; a payment that reached the other game's wallet would upset one
    // of the two balances.
    EXPECT_EQ(three.balance, 30);
}

}  // namespace
}  // namespace game::testing
