/*
 * Plays whole levels through the booted game and checks that screens, published records and stored
 * values agree. RecordNames collects the records from before Boot on, and the tests compare them,
 * filtered by kMilestones, with the expected order of a level's life. Amounts read from the end
 * screen are carried forward and compared with the wallet after each reload, so the long test
 * depends on its levels running in sequence.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameEvents.h"
#include "engine/kits/InAppReview.h"
#include "tests/screens/GameScreensTest.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kEnd = "EndScreen/View";
constexpr const char* kBoard = "LeaderboardScreen/View";

// A whole level's life as the screens see it.
const Names kMilestones = {"ActivityPrepare", "OBSetup",           "ShowHome",  "ActivityStart",
                           "EndLevelText",    "ActivitySatisfied", "NewUnlock", "ActivityComplete"};

class LevelLoopTest : public GameScreensTest {
  protected:
    // The text has to begin with a number: std::stoi throws on anything else, which fails the
    // test.
    int Number(std::string_view path) { return std::stoi(TextAt(path)); }
    std::string MoveButton(const char* move) {
        return std::string("GameScreen/View/FigureButtons/") + move;
    }
};

TEST_F(LevelLoopTest, TheOnboardingLevelRevealsOneButtonAtATimeAndItsPressLocksThemAll) {
    // Created before Boot, because the level's first records are published while it boots.
    RecordNames records;
    Boot();
    EXPECT_TRUE(Shown("GameScreen/View"));
    for (const char* move : {"Spin", "Jump", "Crouch"}) {
        EXPECT_FALSE(Shown(MoveButton(move))) << move;
    }
    std::vector<int> prompts;
    auto prompted = GameEvents::Receive<GameEvents::OBTriggerReached>().Subscribe(
        [&](const auto& prompt) { prompts.push_back(prompt.Index); });
    // The prompt comes from the running level, not from the test, so frames are played until one
    // arrives or 20 s of game time run out.
    StepUntil([&] { return !prompts.empty(); }, 20.0f, "first prompt");

    // The prompt's index selects the button name, in the order 0 Spin, 1 Jump, 2 Crouch. Which
    // move is taught first is left to the level.
    const char* taught = std::vector<const char*>{"Spin", "Jump", "Crouch"}[prompts[0]];
    EXPECT_TRUE(Shown(MoveButton(taught)));
    std::vector<int> moves;
    auto pressed = GameEvents::Receive<GameEvents::ButtonPressed>().Subscribe(
        [&](const auto& press) { moves.push_back(press.index); });
    Press(taught);
    EXPECT_EQ(moves, std::vector<int>{prompts[0]});
    EXPECT_EQ(Refusal(taught), "'Game/UI/Canvas/" + MoveButton(taught) + "' is not interactable")
        << "the pressed button locks with the others";
}

// From a fresh store, three levels played by presses alone: the onboarding track with its
// free claim, a level whose claim goes through a rewarded video and then the leaderboard, and
// a level left without claiming. After each reload the stored progress, wallet and upgrades
// are what the screens showed.
TEST_F(LevelLoopTest, AFreshPlayerPlaysThreeLevelsThroughTheScreensByPressesAlone) {
    auto& review = world.Service<engine::InAppReview>();
    RecordNames records;

    // Level 1: the onboarding track starts at once; its claim is free.
    Boot();
    // A fatal failure inside a helper only returns from that helper; the wrapper stops the test
    // here too, before it reads an end screen that never came.
    ASSERT_NO_FATAL_FAILURE(PlayToEndScreen());
    EXPECT_EQ(TextAt("EndScreen/View/Card/LevelText"), "Level 1");
    EXPECT_FALSE(Shown("EndScreen/View/ClaimButton/AdIcon"));
    EXPECT_FALSE(Shown("EndScreen/View/NextButton"));
    // Both amounts are read before the claim, because the claim leads to a reload that replaces
    // this screen.
    const int earned1 = Number("EndScreen/View/Card/ScoreObjects/Score");
    const int reward1 = Number("EndScreen/View/Card/Reward/Reward");
    EXPECT_GT(earned1, 0);
    Press("Claim");
    EXPECT_FALSE(Shown(kBoard)) << "the first level ends without the leaderboard";
    // The next level's scene replaces this one during this frame. The last three names expected
    // below, ActivityPrepare, ShowHome and EndLevelText, already belong to level 2.
    world.Step(kFrame);
    EXPECT_EQ(
        records.Only(kMilestones),
        (Names{"ActivityPrepare", "OBSetup", "ActivityStart", "EndLevelText", "ActivitySatisfied",
               "ActivityComplete", "ActivityPrepare", "ShowHome", "EndLevelText"}));
    EXPECT_EQ(store->GetInt("LevelsCleared"), 1);
    EXPECT_EQ(store->GetInt("TrackLevelIndex"), 1);
    EXPECT_EQ(store->GetInt("ShowCoinAd"), 1);
    // Each finished level adds a quarter, so after level 3 the value is 0.75. That is short of a
    // full bar, which is why NewUnlock is among the milestones but in none of the expected lists.
    EXPECT_FLOAT_EQ(store->GetFloat("SkinUnlockProgress"), 0.25f);
    EXPECT_EQ(store->GetInt("WalletBalance"), earned1 + reward1);
    EXPECT_EQ(review.Requests(), 0);
    EXPECT_EQ(TextAt("HomeScreen/View/Header/LevelNumber"), "Level: 2");

    // Home: an upgrade bought with the level's coins.
    StepSeconds(0.5f);
    EXPECT_EQ(TextAt("HomeScreen/View/AccuracyUpgrade/Price/Cost"), "100");
    Press("AccuracyUpgrade");
    EXPECT_EQ(store->GetInt("AccuracyLevel"), 2);
    // Carried through the rest of the test. With 300 earned and a reward of 50, the wallet would
    // hold 350 and the upgrade would leave 250.
    const int afterUpgrade = earned1 + reward1 - 100;
    EXPECT_EQ(store->GetInt("WalletBalance"), afterUpgrade);

    // Level 2: the claim needs a video now, and the leaderboard comes before the next level.
    records.Clear();
    Press("Play");
    ASSERT_NO_FATAL_FAILURE(PlayToEndScreen());
    EXPECT_EQ(TextAt("EndScreen/View/Card/LevelText"), "Level 2");
    EXPECT_TRUE(Shown("EndScreen/View/ClaimButton/AdIcon"));
    EXPECT_TRUE(Shown("EndScreen/View/NextButton"));
    EXPECT_EQ(review.Requests(), 1) << "asked once more than one level is done";
    const int earned2 = Number("EndScreen/View/Card/ScoreObjects/Score");
    const int reward2 = Number("EndScreen/View/Card/Reward/Reward");
    StepSeconds(3.0f);  // the end screen's interstitial
    Press("Claim");
    // The claim pays only after the video, so the leaderboard cannot be expected right after the
    // press as it can for "No thanks" below.
    StepUntil([&] { return Shown(kBoard); }, 5.0f, "leaderboard after the video");
    EXPECT_FALSE(Shown("LeaderboardScreen/View/PrivateSafeArea"));
    Press("Continue");
    world.Step(kFrame);
    EXPECT_EQ(records.Only(kMilestones),
              (Names{"ActivityStart", "ActivitySatisfied", "ActivityComplete", "ActivityPrepare",
                     "ShowHome", "EndLevelText"}));
    EXPECT_EQ(store->GetInt("LevelsCleared"), 2);
    // The upgrade price was deducted before this level, so the claim adds score and reward to the
    // reduced balance.
    EXPECT_EQ(store->GetInt("WalletBalance"), afterUpgrade + earned2 + reward2);
    EXPECT_EQ(store->GetInt("AccuracyLevel"), 2);
    EXPECT_EQ(TextAt("HomeScreen/View/AccuracyUpgrade/Level"), "LVL 2");
    EXPECT_EQ(TextAt("HomeScreen/View/AccuracyUpgrade/Price/Cost"), "400");

    // Level 3: left without claiming, through the leaderboard.
    records.Clear();
    Press("Play");
    ASSERT_NO_FATAL_FAILURE(PlayToEndScreen());
    const int earned3 = Number("EndScreen/View/Card/ScoreObjects/Score");
    StepSeconds(3.0f);
    Press("No thanks");
    // The leaderboard opens over the end screen, whose claim button is gone by then, so the reward
    // cannot be taken after declining it.
    EXPECT_TRUE(Shown(kEnd)) << "the end screen stays under the leaderboard";
    EXPECT_FALSE(Shown("EndScreen/View/ClaimButton"));
    Press("Continue");
    world.Step(kFrame);
    EXPECT_EQ(records.Only(kMilestones),
              (Names{"ActivityStart", "ActivitySatisfied", "ActivityComplete", "ActivityPrepare",
                     "ShowHome", "EndLevelText"}));
    EXPECT_EQ(store->GetInt("LevelsCleared"), 3);
    EXPECT_FLOAT_EQ(store->GetFloat("SkinUnlockProgress"), 0.75f);
    // Leaving without a claim still pays the score; only the reward of level 3 is missing from the
    // sum.
    EXPECT_EQ(store->GetInt("WalletBalance"), afterUpgrade + earned2 + reward2 + earned3);
    // Still the single request from level 2: finishing another level must not ask again.
    EXPECT_EQ(review.Requests(), 1);
    EXPECT_EQ(TextAt("HomeScreen/View/Header/LevelNumber"), "Level: 4");
}

}  // namespace
}  // namespace game::testing
