#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Wallet.h"
#include "engine/scene/Transform.h"
#include "gameplay/Player.h"
#include "tests/gameplay/TrackStageTest.h"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;

// The Grading stage's jump obstacle: its body at z = 60, its start trigger 15 units before.
// The skater (0.8 deep) meets the start trigger at z = 44.35 and the body 0.75 s later.
constexpr float kStartTriggerZ = 44.35f;
constexpr float kSpeed = 20.0f;
constexpr int kJump = 1;

struct GradingCase {
    const char* name;
    // The press after the prompt, by the presser; or a press this long before the prompt.
    std::optional<float> delay;
    std::optional<float> lead;
    std::optional<int> move;
    int accuracyLevel;
    Lines reactions;
    int points;
    // Coins: the move's own coin and what the wallet pays for the reaction.
    int balance;
};

// At the defaults: perfect up to 0.3 s after the prompt, good to 0.45, average to 0.6, each
// widened by accuracy (0.01 s) times the Accuracy level (1 before any purchase).
const GradingCase kCases[] = {
    {"Perfect", 0.1f, {}, {}, 1, {"ShowReaction 0"}, 2, 11},
    {"Good", 0.4f, {}, {}, 1, {"ShowReaction 1"}, 1, 6},
    {"Average", 0.55f, {}, {}, 1, {"ShowReaction 2"}, 0, 2},
    {"RightButTooLateIsNeitherGradedNorAFall", 0.65f, {}, {}, 1, {}, 0, 1},
    {"GoodAtTheBaseWindows", 0.33f, {}, {}, 1, {"ShowReaction 1"}, 1, 6},
    {"PerfectWithAccuracyLevel5", 0.33f, {}, {}, 5, {"ShowReaction 0"}, 2, 11},
    {"NoMoveAtTheBodyIsAFall", {}, {}, {}, 1, {"ShowReaction 3"}, 0, 0},
    {"AnotherMoveIsAFall", 0.1f, {}, 0, 1, {"ShowReaction 3"}, 0, 1},
    {"AMoveStillRunningAtThePromptStumblesWhenItEnds", {}, 0.03f, {}, 1, {"ShowReaction 2"}, 0, 2},
    {"AStumbleEndingBeforeTheBodyIsFollowedByAFall",
     {},
     0.2f,
     {},
     1,
     {"ShowReaction 2", "ShowReaction 3"},
     0,
     2},
    {"AMoveEndedBeforeTheBodyIsAFall", {}, 0.1f + 0.8f, {}, 1, {"ShowReaction 3"}, 0, 1},
};

class GradingTest : public TrackStageTest, public ::testing::WithParamInterface<GradingCase> {};

TEST_P(GradingTest, PaysPointsAndCoinsForTheReaction) {
    const GradingCase& c = GetParam();
    store->SetInt("AccuracyLevel", c.accuracyLevel);
    Play(kGrading, c.delay, c.move);
    if (c.lead) {
        SkateTo(kStartTriggerZ - *c.lead * kSpeed);
        presser->Press(kJump);
    }
    SkateTo(75.0f);

    EXPECT_EQ(log.Only("ShowReaction"), c.reactions);
    EXPECT_EQ(GetPlayer()->MultPoints(), c.points);
    EXPECT_EQ(Wallet::Instance()->Balance(), c.balance);
    EXPECT_EQ(store->GetInt("WalletBalance"), c.balance) << "saved at once";
    EXPECT_EQ(GetPlayer()->RequiredMove(), -1) << "the prompt is over";
}

INSTANTIATE_TEST_SUITE_P(Reactions, GradingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackStageTest, AFallLosesPointsButNeverGoesBelowZeroAndTurnsTheButtonsOff) {
    Play(kCapped, std::nullopt);
    SkateTo(kStartTriggerZ + 0.4f * kSpeed);
    presser->Press(kJump);
    SkateTo(75.0f);
    ASSERT_EQ(GetPlayer()->MultPoints(), 1) << "a good reaction";

    SkateTo(110.0f);
    EXPECT_EQ(GetPlayer()->MultPoints(), 0) << "1 point, less 2 for the fall";
    EXPECT_EQ(GetPlayer()->SpinFails(), 1);
    EXPECT_EQ(
        log.Only("UpdateMultPointsBar"),
        (Lines{"UpdateMultPointsBar 1/3", "UpdateMultPointsBar 0/3", "UpdateMultPointsBar 0/3"}))
        << "the fall and then the grading each publish the bar";
    EXPECT_FALSE(presser->Interactable()) << "the buttons are off while the skater falls";
    StepSeconds(1.3f);
    EXPECT_TRUE(presser->Interactable()) << "and on again when the fall ends";
}

}  // namespace
}  // namespace game::testing
