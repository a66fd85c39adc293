/*
 * Follows the partner through the couple spin: it asks, the player answers or misses, and it
 * returns to the player's side. SkateToTheRequest brings the pair to the asking moment, and each
 * test then presses, or holds back, and steps through the return in pieces that bracket each
 * delay. The last test uses another stage to show when the partner copies an obstacle's move.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/Partner.h"
#include "gameplay/Player.h"
#include "tests/gameplay/TrackStageTest.h"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;
using engine::Vector3;

// The Grading stage: a jump obstacle whose start trigger the skater meets at z = 44.35, then a
// partner point at z = 100 in the partner's lane.
constexpr float kFirstPromptZ = 44.35f;
constexpr int kJump = 1;

class PartnerTest : public TrackStageTest {
  protected:
    // Plays the jump obstacle perfectly by hand, then skates on to the partner point's
    // request: the partner has turned round ahead of the player.
    void SkateToTheRequest() {
        // No delay means no automatic presses, so each test decides whether the couple request is
        // answered. The jump is pressed 2 units after the prompt, which at 20 units a second is
        // 0.1 s, well inside the 0.3 s for a perfect reaction. Waiting for move 0 cannot stop
        // early at the jump, whose move is 1.
        Play(kGrading, std::nullopt);
        SkateTo(kFirstPromptZ + 2.0f);
        presser->Press(kJump);
        StepUntil([&] { return GetPlayer()->RequiredMove() == 0; }, 10.0f, "couple request");
    }

    engine::Collider* Body() const { return GetPartner()->GetComponent<engine::Collider>(); }
    Vector3 Position(const engine::Component* component) const {
        return component->GetTransform()->Position();
    }
    bool Reached(const std::string& line) const {
        const auto& lines = log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(PartnerTest, APerfectSpinAtThePartnerGivesACoupleSpinWithoutSlowDown) {
    SkateToTheRequest();
    Player* player = GetPlayer();
    Partner* partner = GetPartner();
    EXPECT_EQ(partner->AskingMove(), 0);
    StepSeconds(0.1f);
    presser->Press(0);
    // Removes the lines of the jump and of the press, leaving those of the meeting.
    log.Clear();
    StepUntil([&] { return Reached("PartnerReached"); }, 2.0f, "partner");

    // A perfect reaction pays 10 coins and the move 1 more. The bar reads 4 because the jump and
    // the spin are worth 2 points each.
    EXPECT_EQ(log.Between("PartnerReached", "UpdateMultPointsBar 4/4"),
              (Lines{"PartnerReached", "AddToWallet 10", "ShowReaction 0", "MoveStarted Partner 0",
                     "MoveStarted Aurora 0", "AddToWallet 1", "UpdateMultPointsBar 4/4"}))
        << "both skaters spin, and the couple move pays its own coin";
    EXPECT_EQ(Position(partner), player->PartnerCoupleMovePoint()->Position());
    EXPECT_FALSE(Body()->Enabled());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "no slow-down at the partner";

    // Checks at 1.7 s and 1.8 s bracket the return at 1.75 s. The glide then ends at 2.75 s, just
    // before the check at 2.8 s, and the collider comes back at 1.75 + 1.6 = 3.35 s, before the
    // last check at 3.45 s.
    StepSeconds(1.7f);
    EXPECT_EQ(partner->AskingMove(), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(partner->AskingMove(), -1) << "1.75 s after the couple spin it returns";
    EXPECT_FALSE(Body()->Enabled());
    StepSeconds(1.0f);
    EXPECT_LT(Vector3::Distance(Position(partner), player->PartnerPoint()->Position()), 0.01f)
        << "a 1 s glide back to the side";
    EXPECT_FALSE(Body()->Enabled());
    StepSeconds(0.65f);
    EXPECT_TRUE(Body()->Enabled()) << "1.6 s after the glide began";
    EXPECT_EQ(partner->Speed(), partner->MAXSpeed());
}

TEST_F(PartnerTest, AMissedCoupleSpinMakesBothFallAndThePartnerReturnsAfterTheFall) {
    SkateToTheRequest();
    Partner* partner = GetPartner();
    log.Clear();
    // Nobody presses, so meeting the partner with the request open counts as a miss.
    StepUntil([&] { return Reached("PartnerReached"); }, 2.0f, "partner");

    EXPECT_EQ(log.Only("ShowReaction"), Lines{"ShowReaction 3"});
    EXPECT_TRUE(GetPlayer()->Fallen());
    EXPECT_TRUE(partner->Fallen());
    EXPECT_EQ(partner->AskingMove(), 0);
    // 1.2 s is still inside the fall and 1.3 s is past its 1.25 s. The log is not cleared in
    // between, so a second grading would show up as a second line.
    StepSeconds(1.2f);
    EXPECT_EQ(partner->AskingMove(), 0);
    EXPECT_EQ(log.Only("ShowReaction"), Lines{"ShowReaction 3"})
        << "graded once, though the fallen player runs into the asking partner again";
    StepSeconds(0.1f);
    EXPECT_EQ(partner->AskingMove(), -1) << "the fall's 1.25 s, then back to the side";
    StepSeconds(1.0f);
    // Back at the side, at top speed beside the player, who is still speeding up after its fall.
    EXPECT_NEAR(Position(partner).x, GetPlayer()->PartnerPoint()->Position().x, 1e-3f);
    EXPECT_NEAR(Position(partner).z, GetPlayer()->PartnerPoint()->Position().z, 0.3f);
}

TEST_F(PartnerTest, TheAskingPartnerSkatesBackwardsAtThreeQuartersOfThePlayersSpeed) {
    SkateToTheRequest();
    Player* player = GetPlayer();
    Partner* partner = GetPartner();
    const Vector3 playerFrom = Position(player);
    const Vector3 partnerFrom = Position(partner);
    // Over a quarter second the player covers about 5 units and the partner about 3.75, so the
    // player closes in on it.
    StepSeconds(0.25f);

    EXPECT_EQ(partner->Speed(), 15.0f);
    EXPECT_EQ(player->Speed(), 20.0f);
    // The steps of the quarter second move both the same number of times.
    EXPECT_NEAR((Position(partner).z - partnerFrom.z) / (Position(player).z - playerFrom.z), 0.75f,
                1e-4f)
        << "along the course, though it faces the other way";
    // Below -0.99 means within about 8 degrees of facing straight back.
    EXPECT_LT(Vector3::Dot(partner->GetTransform()->Forward(), Vector3::Forward()), -0.99f)
        << "turned to face the player";
}

TEST_F(PartnerTest, AnObstacleWithoutAPartnerLaneGivesThePartnerNoMove) {
    Play(kHiddenLane, 0.1f);
    SkateTo(120.0f);
    EXPECT_EQ(log.Only("MoveStarted Partner"), Lines{"MoveStarted Partner 0"})
        << "only the spin obstacle, whose partner lane is shown";
    // The player makes both moves, the jump and then the spin, so the missing partner jump is not
    // a missed obstacle.
    EXPECT_EQ(log.Only("MoveStarted Aurora"),
              (Lines{"MoveStarted Aurora 1", "MoveStarted Aurora 0"}));
}

}  // namespace
}  // namespace game::testing
