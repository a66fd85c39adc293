/*
 * Boots the game on content or preferences with one deliberate fault per case. Each case checks
 * that the expected message is logged and that a level exists exactly when the case is marked
 * playable. Faults come from a fixture folder laid over the content, from stored preferences, or
 * from both, and must be in place before Boot.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "gameplay/Player.h"
#include "tests/gameplay/GameplayTest.h"

namespace game::testing {
namespace {

struct BadInputCase {
    const char* name;
    // A folder of tests/fixtures laid over the shipped content, or none.
    const char* fixture;
    int selectedSkin;
    int trackLevelIndex;
    const char* error;
    bool playable;
};

// Indices start at zero, so with 4 skins the selected skin 4 is one past the last. The final case
// reuses the obstacle fixture because its track database has a single stage.
const BadInputCase kCases[] = {
    {"EmptyDatabase", "EmptyDatabase", 0, 0,
     "Track (LevelDatabase 'TrackLevels'): dynamicStages is empty; the level cannot be prepared",
     false},
    {"StageWithoutEndPoints", "NoEndPoints", 0, 0,
     "Track (LevelDatabase 'TrackLevels'): stage 'NoEnds' (dynamicStages entry 0) cannot be "
     "played: endPoints is empty",
     false},
    {"SkinPastTheCatalogue", nullptr, 4, 0,
     "SkinsConfig 'SkinsConfig': the selected skin 4 of character 0 is not in "
     "availableCharacters (3 characters, 4 skins); the first skin is used",
     true},
    {"PlayerWithoutCameraAnchors", "NoCameraAnchors", 0, 0,
     "Player template 'Anchorless': cameraPositions is empty; the camera is not moved", true},
    {"ObstacleIndexOutsideTheMoves", "BadObstacleIndex", 0, 0,
     "Obstacle 'Odd': obstacleIndex 5 is not a move (0 to 2) with a model in playerObstacles "
     "(3 children); it asks for 2",
     true},
    {"TrackDatabaseTooShortForItsReplayStage", "BadObstacleIndex", 0, 3,
     "Track (LevelDatabase 'TrackLevels'): dynamicStages has 1 stage(s), fewer than the replay "
     "stage 1 needs; the last stage is replayed",
     true},
};

class BadInputTest : public GameplayTest, public ::testing::WithParamInterface<BadInputCase> {
  protected:
    BadInputTest() {
        // A null fixture leaves the shipped content as it is. The overlay is a member, so it stays
        // in place for the whole test.
        if (GetParam().fixture) {
            content = std::make_unique<ContentOverlay>(GetParam().fixture);
        }
    }
    std::unique_ptr<ContentOverlay> content;
};

// A first-time player's boot on the broken content: the fault is named, and the game goes on,
// playing the level when it still can.
TEST_P(BadInputTest, IsReportedByAssetAndFieldAndTheGameGoesOn) {
    // Written before Boot so that the game starts with these selections already stored.
    store->SetInt("SelectedSkinIndex", GetParam().selectedSkin);
    store->SetInt("TrackLevelIndex", GetParam().trackLevelIndex);
    engine::ScopedLogCapture log;
    Boot();
    StepSeconds(4.0f);
    EXPECT_TRUE(log.Contains(GetParam().error)) << ::testing::PrintToString(log.Messages());
    EXPECT_EQ(CurrentLevel() != nullptr, GetParam().playable);
    if (GetParam().playable) {
        ASSERT_NE(GetPlayer(), nullptr);
        // A level that merely exists is not enough: the player must have got past z = 20 within
        // the four seconds.
        EXPECT_GT(GetPlayer()->GetTransform()->Position().z, 20.0f) << "the level plays";
    }
}

INSTANTIATE_TEST_SUITE_P(Content, BadInputTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
