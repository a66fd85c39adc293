/*
 * Plays track stages up to the final jump and checks the multiplier points, the flight, the coins
 * for taps and the landing. The fixture first runs a stage until the jump is logged and notes the
 * time, then a test lets the player land. Results are read from the event log, the player's
 * position and the preference store.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "gameplay/Player.h"
#include "gameplay/SkateBaseActivity.h"
#include "gameplay/Stage.h"
#include "tests/gameplay/TrackStageTest.h"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;

class FinishTest : public TrackStageTest {
  protected:
    // Plays the stage with perfect presses up to the final jump; returns when the jump starts.
    void PlayToTheJump(TestTrack track) {
        Play(track, 0.1f);
        StepUntil([&] { return Seen("OnFinalJump"); }, 60.0f, "final jump");
        // Taken right after the step in which the jump was logged, as the start for measuring the
        // flight.
        jumpedAt = GameTime();
    }
    void Land() {
        StepUntil([&] { return GetPlayer()->EndPointReached(); }, 10.0f, "landing");
    }
    bool Seen(const std::string& line) const {
        // Matches a whole line, while the calls to Only pass just the beginning of one.
        return std::find(log.Lines().begin(), log.Lines().end(), line) != log.Lines().end();
    }
    engine::Vector3 EndPoint(int index) const {
        const ::Stage* stage = CurrentLevel()->CurrentStage();
        // The index equals the multiplier points, so 3 points land at end point 3. It is not
        // checked here and must lie within the stage's list.
        return stage->EndPoints()[static_cast<std::size_t>(index)]->Position();
    }

    double jumpedAt = 0.0;
};

TEST_F(FinishTest, MultiplierPointsStopAtTheHighestEndPoint) {
    PlayToTheJump(kCapped);
    // A perfect reaction is worth 2 points. The first gives 2, and the second would give 4 but is
    // cut to the stage's highest end point, 3.
    EXPECT_EQ(log.Only("UpdateMultPointsBar"),
              (Lines{"UpdateMultPointsBar 2/3", "UpdateMultPointsBar 3/3"}));
    Land();
    EXPECT_EQ(GetPlayer()->MultPoints(), 3);
    EXPECT_LT(engine::Vector3::Distance(GetPlayer()->GetTransform()->Position(), EndPoint(3)),
              0.5f);
}

TEST_F(FinishTest, MultiplierPointsStopAtTenAndTheJumpFliesLongerForEachPoint) {
    PlayToTheJump(kLongRun);
    EXPECT_EQ(GetPlayer()->MultPoints(), 10) << "six perfect reactions would give 12";
    Land();
    const double flight = GameTime() - jumpedAt;
    // Ten points give 3 + 3 = 6 s of flight, with 0.04 s allowed for whole frames.
    EXPECT_NEAR(flight, 3.0 + 0.3 * 10, 0.04) << "3 s and 0.3 s per point";
    EXPECT_LT(engine::Vector3::Distance(GetPlayer()->GetTransform()->Position(), EndPoint(10)),
              0.5f);
}

TEST_F(FinishTest, TapsInTheAirPayACoinEachAndTheLandingSatisfiesTheLevelOnce) {
    PlayToTheJump(kCapped);
    EXPECT_TRUE(Seen("FinishLineReached"));
    log.Clear();
    for (int tap = 0; tap < 3; ++tap) {
        driver.Tap({540.0f, 960.0f});
        // Three taps take 0.9 s, well inside the 3.9 s that a jump with 3 points lasts.
        StepSeconds(0.3f);
    }
    EXPECT_EQ(log.Only("AddToWallet"), (Lines{"AddToWallet 1", "AddToWallet 1", "AddToWallet 1"}));
    Land();
    EXPECT_EQ(log.Only("ActivitySatisfied"), Lines{"ActivitySatisfied"});
    const int levelsWon = store->GetInt("LevelsCleared");
    EXPECT_EQ(levelsWon, 1);
    EXPECT_EQ(store->GetInt("ObDone"), 1) << "the onboarding counts as done";

    log.Clear();
    driver.Tap({540.0f, 960.0f});
    // Two more seconds give a late or repeated reward time to show up.
    StepSeconds(2.0f);
    EXPECT_TRUE(log.Only("AddToWallet").empty()) << "no coin after the landing";
    EXPECT_TRUE(log.Only("ActivitySatisfied").empty());
    EXPECT_EQ(store->GetInt("LevelsCleared"), levelsWon);
}

}  // namespace
}  // namespace game::testing
