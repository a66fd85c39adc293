#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/RegisterEngineTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "game/RegisterGame.h"
#include "gameplay/GemPickup.h"
#include "gameplay/ObstacleLayout.h"
#include "gameplay/ObstacleLayoutBypass.h"
#include "tests/core/GameTest.h"
#include "tests/gameplay/RecordLog.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The shipped gem, on its own.
class PickupsTest : public GameTest {
  protected:
    // The game's types are registered before the template is instantiated, since it carries game
    // components such as GemPickup.
    PickupsTest() {
        RegisterGame(world);
        gem = engine::Instantiate(engine::Resources::Load<engine::Template>("Props/Gem"),
                                  Vector3(0, 0, 10), engine::Quaternion::Identity())
                  ->GetComponent<GemPickup>();
    }

    // Skates a body tagged as the player's through the gem.
    void SkateThrough() {
        engine::GameObject* skater = engine::GameObject::Create("Skater");
        skater->SetTag("Player");
        skater->GetTransform()->SetPosition({0, 0, 5});
        skater->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        skater->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        // 40 steps of 0.33 carry the body from z = 5 to about 18.2, through the gem at z = 10. The
        // world steps after each small move, so the overlap is seen on the way.
        for (int frame = 0; frame < 40; ++frame) {
            skater->GetTransform()->Translate({0, 0, 0.33f});
            world.Step(kFrame);
        }
    }

    engine::Handle<GemPickup> gem;
};

// Both figures are shares of all draws. Blue is drawn among what gold leaves, so level 3 gives
// 0.01 gold and 0.99 * 0.08 = 0.0792 blue.
struct Odds {
    int gemValueLevel;
    double gold;
    double blue;
};

class GemOddsTest : public PickupsTest, public ::testing::WithParamInterface<Odds> {};

// Each level above 1 adds half a percent of gold gems and four percent of blue ones among
// the rest. A seeded sample, with four standard deviations of room either way.
TEST_P(GemOddsTest, TheGemValueLevelSetsTheOddsOfBlueAndGoldGems) {
    constexpr int kDraws = 40000;
    store->SetInt("GemValueLevel", GetParam().gemValueLevel);
    engine::Random::InitState(2024);
    std::map<int, int> values;
    for (int draw = 0; draw < kDraws; ++draw) {
        gem->SelectRandonGem();
        ++values[gem->Value()];
    }
    const auto share = [&](int value) { return static_cast<double>(values[value]) / kDraws; };
    // For a share of 0.05 the room is about 0.0044. For a share of 0 only the 1e-9 remains, so at
    // level 1 a single blue or gold gem, 1/40000 of the draws, fails the test.
    const auto room = [](double p) { return 4.0 * std::sqrt(p * (1.0 - p) / kDraws) + 1e-9; };
    EXPECT_NEAR(share(5), GetParam().gold, room(GetParam().gold));
    EXPECT_NEAR(share(2), GetParam().blue, room(GetParam().blue));
    // 0.01 is four standard deviations at a share of one half, where the spread is widest.
    EXPECT_NEAR(share(1), 1.0 - GetParam().gold - GetParam().blue, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Levels, GemOddsTest,
                         ::testing::Values(Odds{1, 0.0, 0.0}, Odds{3, 0.01, 0.99 * 0.08},
                                           Odds{11, 0.05, 0.95 * 0.40}));

TEST_F(PickupsTest, AGemPaysItsDrawnValueOnceAndGoes) {
    RecordLog log;
    log.Arm();
    store->SetInt("GemValueLevel", 200);  // 99.5% gold
    engine::Random::InitState(1);
    // The start event makes the gem draw its value and show the matching model, so the level and
    // the seed must be set first.
    GameEvents::Publish(GameEvents::ActivityStart{});
    ASSERT_EQ(gem->Value(), 5);
    EXPECT_FALSE(gem->GetTransform()->Find("Purple")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(gem->GetTransform()->Find("Gold")->GetGameObject()->ActiveSelf());
    SkateThrough();
    // Comparing the whole list also shows that the gem pays once, although the body overlaps it
    // for more than one frame.
    EXPECT_EQ(log.Only("AddToWallet"), std::vector<std::string>{"AddToWallet 5"});
    EXPECT_FALSE(gem) << "collected";
}

TEST_F(PickupsTest, AGemTouchedBeforeTheLevelStartsPaysNothing) {
    RecordLog log;
    log.Arm();
    SkateThrough();
    // The record is still published, but with an amount of 0, because no start event has drawn a
    // value.
    EXPECT_EQ(log.Only("AddToWallet"), std::vector<std::string>{"AddToWallet 0"});
}

TEST(ObstacleLayoutTest, SpacesTheObstaclesDownTheCourseAndLeavesBypassedOnesAlone) {
    engine::World world;
    auto* layout = engine::GameObject::Create("Obstacles")->AddComponent<ObstacleLayout>();
    std::vector<engine::Transform*> children;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* child = engine::GameObject::Create("Obstacle");
        child->GetTransform()->SetParent(layout->GetTransform());
        // A position unlike any slot shows both that arranged children get x and y reset to 0 and
        // that the bypassed one is not touched.
        child->GetTransform()->SetLocalPosition({7, 7, 7});
        children.push_back(child->GetTransform());
    }
    children[1]->GetGameObject()->AddComponent<ObstacleLayoutBypass>();
    layout->ArrangeObstacles();
    // Slots start at 250 and lie 30 apart. The bypassed child uses up no slot, so the third child
    // gets 280, not 310.
    const Vector3 expected[] = {{0, 0, 250}, {7, 7, 7}, {0, 0, 280}, {0, 0, 310}, {0, 0, 340}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(children[static_cast<std::size_t>(i)]->LocalPosition(), expected[i]) << i;
    }
}

}  // namespace
}  // namespace game::testing
