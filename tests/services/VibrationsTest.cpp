/*
 * Checks which haptic pattern each Vibrations call plays and how the on/off switch governs them.
 * The calls are static and act on the current world of the calling thread, so the fixture's world
 * receives them; Played() then lists the types that world's Haptics service recorded, in order.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/kits/Haptics.h"
#include "engine/loop/World.h"
#include "services/Vibrations.h"

namespace {

using engine::HapticType;

class VibrationsTest : public ::testing::Test {
  protected:
    std::vector<HapticType> Played() const {
        std::vector<HapticType> types;
        for (const engine::HapticPlay& play : world.Service<engine::Haptics>().Played()) {
            types.push_back(play.type);
        }
        return types;
    }

    // Mutable so that the const Played() can ask it for a service.
    mutable engine::World world;
};

struct Operation {
    void (*play)();
    HapticType type;
};

// Soft and selection share one type, so the eight operations give seven different types.
const Operation kOperations[] = {
    {&Vibrations::LightVibration, HapticType::LightImpact},
    {&Vibrations::MediumVibration, HapticType::MediumImpact},
    {&Vibrations::HeavyVibration, HapticType::HeavyImpact},
    {&Vibrations::SoftVibration, HapticType::Selection},
    {&Vibrations::SelectionVibration, HapticType::Selection},
    {&Vibrations::FailureVibration, HapticType::Failure},
    {&Vibrations::SuccessVibration, HapticType::Success},
    {&Vibrations::WarningVibration, HapticType::Warning},
};

TEST_F(VibrationsTest, EachOperationPlaysItsPatternAlone) {
    std::vector<HapticType> expected;
    for (const Operation& operation : kOperations) {
        operation.play();
        expected.push_back(operation.type);
    }
    // Equal lists mean that each call played exactly one pattern.
    EXPECT_EQ(Played(), expected);
    for (const engine::HapticPlay& play : world.Service<engine::Haptics>().Played()) {
        EXPECT_FALSE(play.fallbackToVibration);
        EXPECT_FALSE(play.controllerRumble);
    }
}

TEST_F(VibrationsTest, NothingPlaysWhileSwitchedOff) {
    Vibrations::SetCanVibrate(false);
    for (const Operation& operation : kOperations) {
        operation.play();
    }
    EXPECT_TRUE(Played().empty());
}

// The confirming pattern obeys the old switch value: turning off from on still plays Warning,
// while turning on from off stays silent.
TEST_F(VibrationsTest, SetHapticsActiveConfirmsThroughTheSwitchBeforeTheChange) {
    const struct {
        bool before;
        bool value;
        std::vector<HapticType> played;
    } cases[] = {
        {false, true, {}},
        {true, false, {HapticType::Warning}},
        {true, true, {HapticType::Success}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        // One world serves all cases, so earlier plays have to be cleared.
        world.Service<engine::Haptics>().ClearPlayed();
        Vibrations::SetCanVibrate(c.before);
        Vibrations::SetHapticsActive(c.value);
        EXPECT_EQ(Played(), c.played) << c.before << " -> " << c.value;
        EXPECT_EQ(Vibrations::CanVibrate(), c.value);
    }
}

TEST_F(VibrationsTest, EveryWorldHasItsOwnSwitchStartingOn) {
    Vibrations::SetCanVibrate(false);
    bool onInOtherWorld = false;
    // A second thread lets another world be current there while the fixture's stays current here.
    std::thread([&] {
        engine::World other;
        onInOtherWorld = Vibrations::CanVibrate();
        Vibrations::SetCanVibrate(false);
    }).join();
    EXPECT_TRUE(onInOtherWorld);
    {
        engine::World next;  // current while it lives, as after a restart on this thread
        EXPECT_TRUE(Vibrations::CanVibrate());
    }
    // The fixture's world is current again and its switch is still off.
    EXPECT_FALSE(Vibrations::CanVibrate());
}

}  // namespace
