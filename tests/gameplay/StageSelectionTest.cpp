#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "gameplay/Player.h"
#include "gameplay/SkateBaseActivity.h"
#include "tests/gameplay/GameplayTest.h"

namespace game::testing {
namespace {

struct SelectionCase {
    const char* name;
    const char* fixture;
    int levelsCompleted;
    int trackLevelIndex;
    int rinkLevelIndex;
    const char* spawned;
};

// The test tracks are Grading, Capped, LongRun, HiddenLane and Melons; the shipped rink database
// has six stages. Past its last stage a track replays its second stage and a rink its first.
const SelectionCase kCases[] = {
    {"StoredTrackStage", "TrackStages", 1, 2, 0, "Spawning level: LongRun"},
    {"TrackPastItsLastStageReplaysTheSecond", "TrackStages", 1, 7, 0, "Spawning level: Capped"},
    {"DamagedTrackIndexReplaysTheSecond", "TrackStages", 1, -3, 0, "Spawning level: Capped"},
    {"RinkPastItsLastStageReplaysTheFirst", nullptr, 2, 0, 6, "Spawning level: Rink0"},
};

class StageSelectionTest : public GameplayTest,
                           public ::testing::WithParamInterface<SelectionCase> {
  protected:
    StageSelectionTest() {
        if (GetParam().fixture) {
            content = std::make_unique<ContentOverlay>(GetParam().fixture);
        }
    }
    std::unique_ptr<ContentOverlay> content;
};

TEST_P(StageSelectionTest, PlaysTheStoredStageOrTheKindsReplayStage) {
    const SelectionCase& c = GetParam();
    StoreProgress(c.levelsCompleted, c.trackLevelIndex, c.rinkLevelIndex);
    engine::ScopedLogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains(c.spawned)) << ::testing::PrintToString(log.Messages());

    // Winning the level still counts the stored index on.
    GameEvents::Publish(GameEvents::ActivityStart{});
    CurrentLevel()->ForceFinishLevel();
    StepUntil([&] { return GetPlayer()->EndPointReached(); }, 15.0f, "landing");
    EXPECT_EQ(store->GetInt("TrackLevelIndex"), c.trackLevelIndex + (c.levelsCompleted == 1));
    EXPECT_EQ(store->GetInt("RinkLevelIndex"), c.rinkLevelIndex + (c.levelsCompleted == 2));
}

INSTANTIATE_TEST_SUITE_P(Progress, StageSelectionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
