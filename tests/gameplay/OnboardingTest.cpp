/*
 * Plays the first-time player's track from an empty store, from the boot to the saved win. The
 * scripted presser answers each prompt after a fixed delay, while the tests wait for a line in the
 * log and then look at the skaters, the remaining triggers and the store. Nothing publishes a
 * start here, since the first frame already starts the level.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "gameplay/OBTrigger.h"
#include "gameplay/Partner.h"
#include "gameplay/Player.h"
#include "gameplay/SkateBaseActivity.h"
#include "gameplay/Stage.h"
#include "tests/gameplay/GameplayTest.h"
#include "tests/gameplay/RecordLog.h"
#include "tests/gameplay/ScriptedPresser.h"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;

// A first-time player's boot: the onboarding track starts at once, and its prompts teach the
// moves one at a time.
class OnboardingTest : public GameplayTest {
  protected:
    // The presser and the log must be in place before the frame is stepped, or they would miss
    // what the level publishes as it starts.
    void BootWithPresser(float delay) {
        ASSERT_TRUE(driver.LoadScene("Game"));
        presser = engine::GameObject::Create("HUD")->AddComponent<ScriptedPresser>(delay);
        log.Arm();
        driver.StepFrames(1);
    }
    bool Seen(const std::string& line) const {
        return std::find(log.Lines().begin(), log.Lines().end(), line) != log.Lines().end();
    }

    // Being a member, it is already capturing when the test body loads the scene.
    engine::ScopedLogCapture capture;
    RecordLog log;
    ScriptedPresser* presser = nullptr;
};

TEST_F(OnboardingTest, AFirstBootStartsTheOnboardingTrackWithoutErrors) {
    BootWithPresser(0.2f);
    ASSERT_NE(CurrentLevel(), nullptr);
    EXPECT_TRUE(CurrentLevel()->IsActive());
    EXPECT_TRUE(CurrentLevel()->CurrentStage()->HasOnboarding());
    EXPECT_TRUE(capture.Contains("Spawning level: Track0"));
    for (const engine::LogEntry& entry : capture.Capture().Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }
}

TEST_F(OnboardingTest, APromptPausesBothSkatersUntilThePressAndThePartnerResumesSlower) {
    BootWithPresser(0.2f);
    EXPECT_EQ(engine::FindObjectsOfType<OBTrigger>().size(), 4u);
    StepUntil([&] { return Seen("OBTriggerReached 0"); }, 10.0f, "first prompt");
    Player* player = GetPlayer();
    Partner* partner = GetPartner();
    EXPECT_TRUE(player->Paused());
    EXPECT_TRUE(partner->Paused());
    // Half of the presser's 0.2 s delay, so the prompt is still waiting for its press when the
    // speeds are read.
    StepSeconds(0.1f);
    EXPECT_EQ(player->Speed(), 0.0f);
    EXPECT_EQ(player->Anim()->Speed(), 0.0f) << "the skater holds its pose";

    StepUntil([&] { return Seen("ButtonPressed 0"); }, 1.0f, "press");
    EXPECT_FALSE(player->Paused());
    EXPECT_EQ(player->Speed(), 20.0f) << "full speed at once";
    // 15 is 0.75 of the player's 20.
    EXPECT_EQ(partner->Speed(), 15.0f) << "three quarters after a prompt";
    EXPECT_EQ(engine::FindObjectsOfType<OBTrigger>().size(), 3u) << "a prompt fires once";
    StepUntil([&] { return Seen("ShowReaction 0"); }, 1.0f, "grading");
}

TEST_F(OnboardingTest, TheOnboardingTrackCanBeWonWithThePrompts) {
    BootWithPresser(0.2f);
    StepUntil([&] { return Seen("ActivitySatisfied"); }, 60.0f, "landing");
    EXPECT_EQ(log.Only("OBTriggerReached"), (Lines{"OBTriggerReached 0", "OBTriggerReached 1",
                                                   "OBTriggerReached 2", "OBTriggerReached 0"}))
        << "each move, then the couple spin at the partner point";
    // The parentheses matter: they build seven equal lines, so every grading on the track has to
    // be perfect.
    EXPECT_EQ(log.Only("ShowReaction"), Lines(7, "ShowReaction 0"));
    EXPECT_EQ(log.Only("PartnerReached").size(), 1u);
    EXPECT_EQ(GetPlayer()->MultPoints(), 4);
    // The win is also in the store: one level cleared, the track counter moved on and the
    // onboarding marked as done.
    EXPECT_EQ(store->GetInt("LevelsCleared"), 1);
    EXPECT_EQ(store->GetInt("TrackLevelIndex"), 1);
    EXPECT_EQ(store->GetInt("ObDone"), 1);
}

}  // namespace
}  // namespace game::testing
