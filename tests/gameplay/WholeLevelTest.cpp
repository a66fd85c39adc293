/*
 * Plays complete levels from stored progress to the reload and checks the order of events, the
 * final jump, the landing spot, the saved counters and the analytics records. Play() does the
 * whole run and copies what it needs from the level, player and presser into the fixture before it
 * publishes ActivityComplete, since those objects go with the reload. The tests then read these
 * copies, the store and the log; CurrentLevel() by that time is the next level.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/kits/AnalyticsLog.h"

#include "core/ActivityManager.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/Player.h"
#include "gameplay/RinkActivity.h"
#include "gameplay/Stage.h"
#include "gameplay/TrackActivity.h"
#include "tests/gameplay/GameplayTest.h"
#include "tests/gameplay/RecordLog.h"
#include "tests/gameplay/ScriptedPresser.h"

namespace game::testing {
namespace {

using Lines = std::vector<std::string>;

// The shipped levels, played from the home screen by the scripted presser, up to the end
// screen's ActivityComplete and the reload that prepares the next level.
class WholeLevelTest : public GameplayTest {
  protected:
    // The track counter is stored as 1 and the rink counter as 0, so 1 completed level leads to
    // the second track stage and 2 to the first rink stage. An empty delay makes a run without
    // presses. A failed ASSERT leaves only this function, not the calling test.
    void Play(int levelsCompleted, std::optional<float> delay) {
        StoreProgress(levelsCompleted, 1, 0);
        ASSERT_TRUE(driver.LoadScene("Game"));
        ScriptedPresser* presser =
            engine::GameObject::Create("HUD")->AddComponent<ScriptedPresser>(delay);
        log.Arm();
        driver.StepFrames(1);
        ASSERT_NE(CurrentLevel(), nullptr) << "the level waits on the home screen";
        SkateBaseActivity* level = CurrentLevel();
        GameEvents::Publish(GameEvents::ActivityStart{});
        StepUntil([&] { return Seen("OnFinalJump"); }, 90.0f, "final jump");
        // Both ends of the flight are noticed at whole frames, so the measured time can be off by
        // a frame or so; the tests allow 0.04 s.
        const double jumpedAt = GameTime();
        StepUntil([&] { return Seen("ActivitySatisfied"); }, 10.0f, "landing");
        flight = GameTime() - jumpedAt;
        landing = GetPlayer()->GetTransform()->Position();
        multPoints = GetPlayer()->MultPoints();
        // The final multiplier is the index of the end point: 0 means the first one, 6 the
        // seventh.
        endPoint =
            level->CurrentStage()->EndPoints()[static_cast<std::size_t>(multPoints)]->Position();
        // The presser and the level go with the scene's reload.
        refusedPresses = presser->Refused();
        obstaclesPassed = level->ObstaclesPassed();
        // The end screen opens 1.5 s later and is left at once.
        StepSeconds(1.5f);
        GameEvents::Publish(GameEvents::ActivityComplete{});
        // One frame carries out the reload and prepares the next level.
        driver.StepFrames(1);
    }

    // Compares whole lines, so a record with arguments is not found by its name alone.
    bool Seen(const std::string& line) const {
        return std::find(log.Lines().begin(), log.Lines().end(), line) != log.Lines().end();
    }
    // The level's life in records: its obstacles, reactions and finish.
    Lines Milestones() const {
        Lines milestones;
        for (const std::string& line : log.Between("ActivityStart", "ActivityComplete")) {
            for (const char* kind : {"Activity", "ObstacleReached", "PartnerReached",
                                     "ShowReaction", "FinishLineReached", "OnFinalJump"}) {
                // "Activity" covers ActivityStart, ActivitySatisfied and ActivityComplete; other
                // records, such as moves and coins, drop out. No prefix in the list begins another
                // one, so a line is added at most once even though the loop runs on after a match.
                if (line.starts_with(kind)) {
                    milestones.push_back(line);
                }
            }
        }
        return milestones;
    }
    // Adds up the amounts of the whole log. The sum equals the stored balance only if the wallet
    // starts at zero.
    int Coins() const {
        int coins = 0;
        for (const std::string& line : log.Only("AddToWallet ")) {
            coins += std::stoi(line.substr(std::string("AddToWallet ").size()));
        }
        return coins;
    }
    // The level events that reached the social service, as "name key=value ...".
    Lines SocialEvents() {
        Lines events;
        for (const auto& record :
             driver.GetWorld().Service<engine::AnalyticsLog>().RecordsOf("social")) {
            if (record.event.starts_with("level_")) {
                std::string line = record.event;
                // Parameters keep the order in which they were recorded, and the tests compare the
                // text exactly, so a changed order fails them.
                for (const auto& [key, value] : record.parameters) {
                    line += " " + key + "=" + value.ToText();
                }
                events.push_back(line);
            }
        }
        return events;
    }
    // Repeat({"a", "b"}, 2) gives a, b, a, b; zero times gives an empty list.
    static Lines Repeat(Lines block, int times) {
        Lines lines;
        for (int i = 0; i < times; ++i) {
            lines.insert(lines.end(), block.begin(), block.end());
        }
        return lines;
    }

    engine::ScopedLogCapture capture;
    RecordLog log;
    int refusedPresses = 0;
    int obstaclesPassed = 0;
    // Game seconds from OnFinalJump to ActivitySatisfied.
    double flight = 0.0;
    engine::Vector3 landing;
    engine::Vector3 endPoint;
    int multPoints = 0;
};

// The second track stage: eight obstacles with a partner point after the fourth, seven end
// points (the multiplier stops at 6).
TEST_F(WholeLevelTest, ATrackPlayedPerfectlyLandsOnTheHighestEndPoint) {
    Play(1, 0.1f);
    const Lines obstacle = {"ObstacleReached", "ShowReaction 0"};
    Lines expected = {"ActivityStart"};
    for (const Lines& part :
         {Repeat(obstacle, 4), Lines{"PartnerReached", "ShowReaction 0"}, Repeat(obstacle, 4),
          Lines{"FinishLineReached", "OnFinalJump", "ActivitySatisfied", "ActivityComplete"}}) {
        expected.insert(expected.end(), part.begin(), part.end());
    }
    EXPECT_EQ(Milestones(), expected);
    // Nine perfect prompts would give more, but the multiplier stops at the last of the seven end
    // points, index 6.
    EXPECT_EQ(multPoints, 6);
    EXPECT_LT(engine::Vector3::Distance(landing, endPoint), 0.5f);
    // Each point adds 0.3 s to a 3 s jump on a track: 3.0 + 1.8 = 4.8 s.
    EXPECT_NEAR(flight, 3.0 + 0.3 * 6, 0.04);
    EXPECT_EQ(refusedPresses, 0);

    EXPECT_EQ(store->GetInt("LevelsCleared"), 2);
    // Only the counter of the kind just played moves on, from 1 to 2; the rink's stays at 0.
    EXPECT_EQ(store->GetInt("TrackLevelIndex"), 2);
    EXPECT_EQ(store->GetInt("RinkLevelIndex"), 0);
    EXPECT_FLOAT_EQ(store->GetFloat("SkinUnlockProgress"), 0.25f);
    EXPECT_EQ(store->GetInt("WalletBalance"), Coins());
    // The tallies add up to 4 + 3 + 2 = 9: eight obstacles and the partner point.
    EXPECT_EQ(SocialEvents(),
              (Lines{"level_started TotalLevelsCompleted=1",
                     "level_complete TotalLevelsCompleted=2 PerfectSpins=4 FailedSpins=0 "
                     "PerfectJumps=3 failedJumps=0 PerfectCrouches=2 FailedCrouches=0"}))
        << "the couple spin counts as a spin";

    // typeid of the dereferenced pointer gives the level's actual class, not the base class that
    // CurrentLevel() returns.
    EXPECT_EQ(typeid(*CurrentLevel()), typeid(RinkActivity)) << "the reload prepares level 3";
    EXPECT_TRUE(CurrentLevel()->IsPrepared());
}

TEST_F(WholeLevelTest, ATrackWithoutPressesFallsAtEveryPromptAndStillEnds) {
    Play(1, std::nullopt);
    // Nine misses again count the partner point, which asks for a move but records no
    // ObstacleReached.
    EXPECT_EQ(log.Only("ShowReaction"), Lines(9, "ShowReaction 3"));
    EXPECT_EQ(log.Only("ObstacleReached").size(), 8u);
    EXPECT_EQ(multPoints, 0);
    EXPECT_LT(engine::Vector3::Distance(landing, endPoint), 0.5f);
    // With no points the jump keeps its basic 3 s and ends at the first end point.
    EXPECT_NEAR(flight, 3.0, 0.04);
    EXPECT_EQ(SocialEvents().back(),
              "level_complete TotalLevelsCompleted=2 PerfectSpins=0 FailedSpins=4 "
              "PerfectJumps=0 failedJumps=3 PerfectCrouches=0 FailedCrouches=2");
    // A level with nothing but falls still counts as completed and moves the track on.
    EXPECT_EQ(store->GetInt("TrackLevelIndex"), 2);
}

// The rink stage: a loop of eight obstacles, of which the seventh ends the level; eight end
// points (the multiplier stops at 7).
TEST_F(WholeLevelTest, ARinkPlayedPerfectlyEndsAtTheSeventhObstacle) {
    Play(2, 0.1f);
    Lines expected = {"ActivityStart"};
    // The loop has an eighth obstacle, but the finish has to follow the seventh reaction directly.
    for (int i = 0; i < 7; ++i) {
        expected.insert(expected.end(), {"ObstacleReached", "ShowReaction 0"});
    }
    expected.insert(expected.end(),
                    {"FinishLineReached", "OnFinalJump", "ActivitySatisfied", "ActivityComplete"});
    EXPECT_EQ(Milestones(), expected);
    EXPECT_EQ(obstaclesPassed, 7);
    EXPECT_EQ(multPoints, 7);
    EXPECT_LT(engine::Vector3::Distance(landing, endPoint), 0.5f);
    // 3.0 + 0.35 = 3.35 s.
    EXPECT_NEAR(flight, 3.0 + 0.05 * 7, 0.04) << "a rink jump gains 0.05 s per point";

    EXPECT_EQ(store->GetInt("LevelsCleared"), 3);
    EXPECT_EQ(store->GetInt("RinkLevelIndex"), 1);
    EXPECT_EQ(store->GetInt("TrackLevelIndex"), 1);
    EXPECT_EQ(store->GetInt("WalletBalance"), Coins());
    EXPECT_EQ(typeid(*CurrentLevel()), typeid(TrackActivity)) << "the reload prepares level 4";
}

TEST_F(WholeLevelTest, ARinkWithoutPressesFallsAtEveryObstacleAndStillEnds) {
    Play(2, std::nullopt);
    // Seven misses, one per obstacle up to the finish; this stage adds no partner prompt.
    EXPECT_EQ(log.Only("ShowReaction"), Lines(7, "ShowReaction 3"));
    EXPECT_EQ(multPoints, 0);
    EXPECT_NEAR(flight, 3.0, 0.04);
    EXPECT_EQ(store->GetInt("RinkLevelIndex"), 1);
}

}  // namespace
}  // namespace game::testing
