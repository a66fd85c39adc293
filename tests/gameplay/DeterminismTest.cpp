/*
 * Plays a whole level without a display, driven by a seed and scripted presses, and compares the
 * recorded events, final balance and frame count of separate runs. Each run builds its own driver,
 * sets its preferences, loads the scene and then steps frame by frame until the player arrives.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Wallet.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/RegisterGame.h"
#include "gameplay/Player.h"
#include "tests/gameplay/RecordLog.h"
#include "tests/gameplay/ScriptedPresser.h"

namespace game::testing {
namespace {

struct Playthrough {
    std::vector<std::string> records;
    std::int64_t balance = 0;
    std::int64_t frames = 0;
};

// The second track stage from the home screen, on a fresh store with a good GemValue upgrade,
// so gem colours, slow-downs and trick variations all draw from the world's random source.
Playthrough Play(std::uint32_t seed) {
    engine::ScopedLogCapture quiet;
    engine::HeadlessDriver driver({1.0f / 60.0f, seed});
    engine::World& world = driver.GetWorld();
    // Progress is stored before the scene loads, so the level starts from it.
    engine::PlayerPrefs::SetInt("LevelsCleared", 1);
    engine::PlayerPrefs::SetInt("TrackLevelIndex", 1);
    engine::PlayerPrefs::SetInt("GemValueLevel", 8);
    RegisterGame(world);
    engine::SceneFiles::Install(world);
    Playthrough result;
    if (!driver.LoadScene("Game")) {
        ADD_FAILURE() << "no Game scene";
        return result;
    }
    engine::GameObject::Create("HUD")->AddComponent<ScriptedPresser>(0.1f);
    RecordLog log;
    // Armed after loading and before the activity starts, so the records begin at the same moment
    // in each run.
    log.Arm();
    driver.StepFrames(1);
    GameEvents::Publish(GameEvents::ActivityStart{});
    const engine::Handle<Player> player = engine::FindObjectOfType<Player>();
    // The time limit of 90 s ends a run in which the player gets stuck, and the handle ends one in
    // which the player disappears.
    while (player && !player->EndPointReached() && world.GetClock().time < 90.0) {
        driver.StepFrames(1);
    }
    result.records = log.Lines();
    result.balance = Wallet::Instance()->Balance();
    result.frames = world.GetClock().frameCount;
    // Event subscriptions are shared by the process, so they are dropped before another run
    // begins.
    GameEvents::Dispose();
    return result;
}

TEST(DeterminismTest, ALevelWithTheSameSeedAndPressesPlaysTheSameEveryTime) {
    const Playthrough first = Play(7);
    const Playthrough again = Play(7);
    // Two empty recordings would be equal and prove nothing.
    ASSERT_FALSE(first.records.empty());
    EXPECT_EQ(again.records, first.records);
    EXPECT_EQ(again.balance, first.balance);
    EXPECT_EQ(again.frames, first.frames);

    // Shows that the seed matters; without this, a game that ignored it would pass the checks
    // above.
    const Playthrough other = Play(8);
    EXPECT_NE(other.records, first.records) << "another seed draws other gems";
}

}  // namespace
}  // namespace game::testing
