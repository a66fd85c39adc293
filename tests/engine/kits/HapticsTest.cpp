/*
 * Checks that the haptics service records what it is asked to play, with the flags and game time
 * of the call, and that it logs a line per pattern when verbose and none when quiet. Both modes
 * run the same sequence of calls, each in a fresh World, so neither pass sees the other's records.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/kits/Haptics.h"
#include "engine/log/Log.h"
#include "engine/loop/World.h"

namespace engine {
namespace {

TEST(Haptics, RecordsEveryPatternAndPrintsItInVerboseMode) {
    const HapticType all[] = {HapticType::LightImpact, HapticType::MediumImpact,
                              HapticType::HeavyImpact, HapticType::Selection,
                              HapticType::Success,     HapticType::Warning,
                              HapticType::Failure};
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "quiet");
        World world;
        // Moves game time off zero, so a recorded time of 0.25 cannot be a default value. A
        // quarter is exact in binary, which lets the check below use plain equality.
        world.Step(0.25f);
        auto& haptics = world.Service<Haptics>();
        haptics.SetVerbose(verbose);
        ScopedLogCapture capture;
        for (HapticType type : all) {
            haptics.Play(type);
        }
        haptics.Play(HapticType::HeavyImpact, true, true);

        ASSERT_EQ(haptics.Played().size(), std::size(all) + 1);
        for (std::size_t index = 0; index < std::size(all); ++index) {
            EXPECT_EQ(haptics.Played()[index].type, all[index]);
            EXPECT_FALSE(haptics.Played()[index].fallbackToVibration);
            EXPECT_FALSE(haptics.Played()[index].controllerRumble);
            EXPECT_EQ(haptics.Played()[index].time, 0.25);
        }
        EXPECT_TRUE(haptics.Played().back().fallbackToVibration);
        EXPECT_TRUE(haptics.Played().back().controllerRumble);
        if (verbose) {
            ASSERT_EQ(capture.Messages().size(), std::size(all) + 1);
            // Messages come in play order, so index 2 is the third entry of `all` and index 4 the
            // fifth.
            EXPECT_EQ(capture.Messages()[2], "Haptics: heavy impact");
            EXPECT_EQ(capture.Messages()[4], "Haptics: success");
        } else {
            EXPECT_TRUE(capture.Messages().empty());
        }
    }
}

}  // namespace
}  // namespace engine
