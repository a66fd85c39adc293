/*
 * Checks the tolerance and range comparisons of MathExt with a table of results and the values
 * expected, mostly at or just beyond a limit.
 */
#include <gtest/gtest.h>

#include "library/MathExt.h"

namespace {

using VarnLibrary::MathExt;

TEST(MathExt, ComparisonsAndTheirBoundaries) {
    // The inclusive tolerance row uses 1.0, 1.5 and 0.5, which a float holds exactly, so rounding
    // cannot push the difference past the limit.
    const struct {
        bool actual;
        bool expected;
        const char* what;
    } cases[] = {
        {MathExt::IsAboutEqualTo(1.0f, 1.5f, 0.5f), true, "tolerance is inclusive"},
        {MathExt::IsAboutEqualTo(1.0f, 1.6f, 0.5f), false, "beyond tolerance"},
        {MathExt::IsAboutEqualTo(-2.0f, -2.25f, 0.5f), true, "negative values"},
        {MathExt::IsInRange(1.0f, 1.0f, 2.0f), true, "range includes min"},
        {MathExt::IsInRange(2.0f, 1.0f, 2.0f), true, "range includes max"},
        {MathExt::IsInRange(2.1f, 1.0f, 2.0f), false, "above range"},
        {MathExt::IsInRangeExclusive(1.5f, 1.0f, 2.0f), true, "inside exclusive range"},
        {MathExt::IsInRangeExclusive(1.0f, 1.0f, 2.0f), false, "exclusive range leaves out min"},
        {MathExt::IsInRangeExclusive(2.0f, 1.0f, 2.0f), false, "exclusive range leaves out max"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

}  // namespace
