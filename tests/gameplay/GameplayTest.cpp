/*
 * Runs the real game scene for tests, on a driver stepped by hand and a preference store of the
 * test's own. Construction prepares the world, StoreProgress can set the saved progress, Boot
 * loads the scene, and StepUntil advances it until a condition holds.
 */
#include "tests/gameplay/GameplayTest.h"

#include "core/ActivityManager.h"
#include "engine/assets/AssetFolders.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/RegisterGame.h"
#include "gameplay/Partner.h"
#include "gameplay/Player.h"
#include "gameplay/SkateBaseActivity.h"

namespace game::testing {

GameplayTest::GameplayTest() {
    engine::PlayerPrefs::SetStore(store);
    engine::World& world = driver.GetWorld();
    RegisterGame(world);
    engine::SceneFiles::Install(world);
}

GameplayTest::~GameplayTest() {
    // Both are shared by the process, so they are cleared here, while the members they may refer
    // to still exist.
    GameEvents::Dispose();
    engine::PlayerPrefs::SetStore(nullptr);
}

void GameplayTest::Boot() {
    // A failure returns from Boot alone; the calling test carries on.
    ASSERT_TRUE(driver.LoadScene("Game"));
    driver.StepFrames(1);
}

void GameplayTest::StepUntil(const std::function<bool()>& done, float maxSeconds,
                             const char* what) {
    const double until = GameTime() + maxSeconds;
    // The condition is tested before stepping, so one that already holds costs no frame.
    while (!done()) {
        if (GameTime() > until) {
            ADD_FAILURE() << "no " << what << " within " << maxSeconds << " s of game time";
            return;
        }
        driver.StepFrames(1);
    }
}

void GameplayTest::StoreProgress(int levelsCompleted, int trackLevelIndex, int rinkLevelIndex) {
    store->SetInt("LevelsCleared", levelsCompleted);
    store->SetInt("TrackLevelIndex", trackLevelIndex);
    store->SetInt("RinkLevelIndex", rinkLevelIndex);
}

::Player* GameplayTest::GetPlayer() const {
    return engine::FindObjectOfType<::Player>();
}

::Partner* GameplayTest::GetPartner() const {
    return engine::FindObjectOfType<::Partner>();
}

SkateBaseActivity* GameplayTest::CurrentLevel() const {
    // Null when the current activity is of another kind or there is none.
    return dynamic_cast<SkateBaseActivity*>(ActivityManager::CurrentActivity());
}

}  // namespace game::testing
