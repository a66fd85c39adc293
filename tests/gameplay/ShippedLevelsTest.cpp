#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LevelSelectionConfig.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/LevelDatabase.h"
#include "gameplay/Player.h"
#include "gameplay/SkateBaseActivity.h"
#include "gameplay/Stage.h"
#include "tests/gameplay/GameplayTest.h"
#include "tests/gameplay/RecordLog.h"
#include "tests/gameplay/ScriptedPresser.h"

namespace game::testing {
namespace {

constexpr int kLevels = 20;

// Level n of the shipped level selection, set up as a player who won the n levels before it:
// the stored counters of each kind are those the levels before it left.
class ShippedLevelsTest : public GameplayTest, public ::testing::WithParamInterface<int> {
  protected:
    void StoreProgressBefore(int level) {
        const auto selection =
            engine::Resources::Load<LevelSelectionConfig>("Configs/LevelSelectionConfig");
        ASSERT_TRUE(selection);
        int tracks = 0;
        int rinks = 0;
        for (int earlier = 0; earlier < level; ++earlier) {
            const auto entry = selection->SelectionIndex(earlier, earlier);
            ASSERT_TRUE(entry.has_value()) << "level " << earlier;
            const auto& database =
                selection->LevelSelectionList()[static_cast<std::size_t>(*entry)];
            (database->DBLevelType() == LevelDatabase::LevelType::Rink ? rinks : tracks) += 1;
        }
        StoreProgress(level, tracks, rinks);
    }

    RecordLog log;
};

// The scripted presser presses every move 0.1 s after its prompt: each level loads its stage,
// grades every obstacle perfect and lands on the end point its multiplier chose.
TEST_P(ShippedLevelsTest, PlaysToTheLandingWithEveryMovePerfect) {
    const int level = GetParam();
    StoreProgressBefore(level);
    ASSERT_TRUE(driver.LoadScene("Game"));
    engine::GameObject::Create("HUD")->AddComponent<ScriptedPresser>(0.1f);
    log.Arm();
    driver.StepFrames(1);
    SkateBaseActivity* current = CurrentLevel();
    ASSERT_NE(current, nullptr) << "level " << level << " was not prepared";
    if (level > 0) {
        GameEvents::Publish(GameEvents::ActivityStart{});
    }
    const Player* player = GetPlayer();
    ASSERT_NE(player, nullptr);
    StepUntil([&] { return player->EndPointReached(); }, 180.0f, "landing");

    const Stage* stage = current->CurrentStage();
    const int multiplier = player->MultPoints();
    EXPECT_EQ(multiplier, std::min<int>(Player::kMaxMultPoints,
                                        static_cast<int>(stage->EndPoints().size()) - 1))
        << stage->Name() << ": every stage has obstacles enough to fill its multiplier";
    for (const std::string& reaction : log.Only("ShowReaction")) {
        EXPECT_EQ(reaction, "ShowReaction 0") << stage->Name();
    }
    const engine::Vector3 endPoint =
        stage->EndPoints()[static_cast<std::size_t>(multiplier)]->Position();
    EXPECT_LT(engine::Vector3::Distance(player->GetTransform()->Position(), endPoint), 0.5f)
        << stage->Name();
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, ShippedLevelsTest, ::testing::Range(0, kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace game::testing
