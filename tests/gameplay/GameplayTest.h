#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "tests/core/ContentOverlay.h"

class Player;
class Partner;
class SkateBaseActivity;

namespace game::testing {

// A headless game on a fresh in-memory store with a fixed seed: the game's types are
// registered and the Game scene loads from the content folder.
class GameplayTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr std::uint32_t kSeed = 7;

    GameplayTest();
    ~GameplayTest() override;

    // Loads the Game scene and runs its first frame, as a boot does: the level of the stored
    // progress is prepared (and started for a first-time player).
    void Boot();
    // Steps frames until done() holds; fails the test after maxSeconds of game time.
    void StepUntil(const std::function<bool()>& done, float maxSeconds, const char* what);
    void StepSeconds(float seconds) { driver.StepSeconds(seconds); }
    // Stores progress as if levelsCompleted levels were won, with the track and rink stage
    // counters given.
    void StoreProgress(int levelsCompleted, int trackLevelIndex, int rinkLevelIndex);

    ::Player* GetPlayer() const;
    ::Partner* GetPartner() const;
    SkateBaseActivity* CurrentLevel() const;
    double GameTime() { return driver.GetWorld().GetClock().time; }

    std::shared_ptr<engine::MemoryPreferenceStore> store =
        std::make_shared<engine::MemoryPreferenceStore>();
    engine::HeadlessDriver driver{{kFrame, kSeed}};
};

}  // namespace game::testing
