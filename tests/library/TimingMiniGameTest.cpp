/*
 * Checks a needle that swings over a gauge and picks a multiplier from the zone it is in. The
 * fixture can pin the needle to an angle for a frame by swapping its curve, and it collects each
 * multiplier the game reports. A report comes only when the multiplier changes while the game is
 * running.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "library/TimingMiniGame.h"

namespace VarnLibrary {
namespace {

// A gauge of 90 degrees with the zones x1 (never: weight 0), x2 (beyond 18 degrees) and x5
// (beyond 0), whose needle is held at an angle by a flat curve.
class TimingGauge : public ::testing::Test {
  protected:
    TimingGauge() {
        engine::GameObject* needleObject = engine::GameObject::Create("Needle");
        game = needleObject->AddComponent<TimingMiniGame>();
        game->needle = needleObject->AddComponent<engine::RectTransform>();
        game->rotationAngle = 90.0f;
        // Each pair is a weight and a multiplier. With 45 degrees to either side, a zone begins
        // beyond 45 * (1 - weight): 0.6 gives 18, 1.0 gives 0, and 0.0 gives 45, which the needle
        // cannot exceed. The order matters, since the first zone that fits wins.
        game->sections = {{0.0f, 1.0f}, {0.6f, 2.0f}, {1.0f, 5.0f}};
        game->OnValueChanged().AddListener([this](float value) { reported.push_back(value); });
    }
    void HoldNeedleAt(float degrees) {
        // The needle's angle is lerp(-45, 45, curve value).
        game->moveSpeed = engine::AnimationCurve({{0.0f, (degrees + 45.0f) / 90.0f}});
        world.Step(1.0f / 60.0f);
    }
    float NeedleAngle() const {
        // Turns an Euler angle into a signed one, so 320 degrees reads as -40.
        return engine::Mathf::DeltaAngle(0.0f, game->needle->GetTransform()->LocalEulerAngles().z);
    }

    engine::World world;
    TimingMiniGame* game;
    std::vector<float> reported;
};

TEST_F(TimingGauge, TheFirstZoneTheNeedleIsBeyondPicksTheMultiplierOnce) {
    HoldNeedleAt(40.0f);
    EXPECT_TRUE(reported.empty()) << "the needle rests until the game starts";

    game->StartGame();
    HoldNeedleAt(40.0f);
    EXPECT_NEAR(NeedleAngle(), 40.0f, 1e-3f);
    HoldNeedleAt(-40.0f);
    HoldNeedleAt(10.0f);
    HoldNeedleAt(0.0f);
    EXPECT_EQ(reported, (std::vector<float>{2.0f, 5.0f}))
        << "40 and -40 are both x2; at 0 no zone is selected";
    // At 0 degrees no zone applied, so the last multiplier picked, 5 at 10 degrees, is still the
    // result.
    EXPECT_FLOAT_EQ(game->StopGame(), 5.0f);

    HoldNeedleAt(40.0f);
    EXPECT_EQ(reported.size(), 2u) << "a stopped needle reports nothing";
}

TEST_F(TimingGauge, TheNeedleSwingsAcrossTheGaugeOnTheGameClock) {
    // The curve rises from 0 to 1 in one second, so 30 frames of 1/60 s reach 0.5, and lerp(-45,
    // 45, 0.5) is 0.
    game->moveSpeed = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    game->StartGame();
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(1.0f / 60.0f);
    }
    EXPECT_NEAR(NeedleAngle(), 0.0f, 0.01f) << "halfway through the first swing";
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(1.0f / 60.0f);
    }
    EXPECT_NEAR(NeedleAngle(), 45.0f, 0.01f);
    EXPECT_EQ(reported, (std::vector<float>{2.0f, 5.0f, 2.0f}))
        << "from the left end through the middle to the right end";
}

}  // namespace
}  // namespace VarnLibrary
